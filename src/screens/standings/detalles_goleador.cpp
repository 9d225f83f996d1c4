// SPDX-License-Identifier: MIT
#include "screens/standings/detalles_goleador.h"

#include "platform/log/console_log.h"
#include "screens/matches/detail_frame.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/standings/scorer_figures.h"
#include "text/first_to_upper.h"

namespace velmora::standings {
namespace {

using matches::toColor;
using platform::TextAlign;
using platform::TextStyle;

constexpr double kHeaderHeight = 300;
constexpr double kMargin = 30;
constexpr double kCrestScale = 0.75;
constexpr double kCellHeight = 150;
constexpr double kTrackThickness = 8;

// The number is a reference into the figures, so a cell must not outlive them; the label is a key
// still to be translated.
struct Cell {
    const std::string& number;
    const char* labelKey;
};

} // namespace

DetallesGoleador::DetallesGoleador(screens::ScreenContext& context)
    : context_(context), frame_(context.platform, context.limites) {}

void DetallesGoleador::crearGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                                     std::function<void()> onClosed) {
    if (posicion < 1 || static_cast<std::size_t>(posicion) > list.size()) {
        platform::logLine("Goleador fuera de la lista: " + std::to_string(posicion));
        if (onClosed) {
            onClosed();
        }
        return;
    }
    context_.shell.publicidad.crearBanner();
    list_ = list;
    const feed::Goleador& scorer = list_[static_cast<std::size_t>(posicion - 1)];

    platform::Group& card = frame_.open([this] { cerrarGoleador(); }, std::move(onClosed));
    drawHeader(card, scorer);
    const ScorerFigures figures = scorerFigures(scorer);
    drawGrid(card, figures);
    drawShots(card, figures);
    frame_.addBackButton(context_.traductor.traducir("Volver"));
    frame_.slideIn();
}

void DetallesGoleador::drawHeader(platform::Group& card, const feed::Goleador& scorer) {
    auto& display = context_.platform.display();
    const QPointF topLeft = context_.limites.topLeft();
    const QPointF bottomRight = context_.limites.bottomRight();
    const double halfWidth = (bottomRight.x() - topLeft.x()) / 2;

    if (auto header = display.newImage(&card, "images/scorer_background.png")) {
        header->setPosition(platform::Canvas::kWidth / 2, topLeft.y() + kHeaderHeight / 2);
    }

    const double nameTop = topLeft.y() + 190;
    auto name = display.newText(&card, std::string(scorer.jugador), topLeft.x() + kMargin, nameTop,
                                TextStyle{"Helvetica-Bold", 34, halfWidth - kMargin,
                                          TextAlign::Left, toColor(style::kWhite)});
    name->setAnchor(0, 0);

    // The club's line sits level with the name; its crest stands on it, flush right.
    const double clubTop = nameTop + 8;
    auto club = display.newText(&card, text::firstToUpperFirstLetter(scorer.equipo),
                                bottomRight.x() - kMargin, clubTop,
                                TextStyle{"Helvetica", 24, halfWidth - kMargin, TextAlign::Right,
                                          toColor(style::kHeaderLight)});
    club->setAnchor(1, 0);
    const std::string crestPath = matches::teamPicturePath(
        scorer.equipo, text::ImageNameForm::Form2,
        [&display](const std::string& path) { return display.canLoadImage(path); });
    if (auto crest = display.newImage(&card, crestPath)) {
        crest->setScale(kCrestScale, kCrestScale);
        crest->setAnchor(1, 1);
        crest->setPosition(bottomRight.x() - kMargin, clubTop - 6);
    }
}

void DetallesGoleador::drawGrid(platform::Group& card, const ScorerFigures& figures) {
    auto& display = context_.platform.display();
    const QPointF topLeft = context_.limites.topLeft();
    const QPointF bottomRight = context_.limites.bottomRight();
    const double centre = platform::Canvas::kWidth / 2;
    const double top = topLeft.y() + kHeaderHeight;

    const auto line = [&](QPointF from, QPointF to) {
        auto node = display.newLine(&card, {from, to});
        node->setColor(toColor(style::kHairline));
        node->setWidth(2);
    };
    line({centre, top}, {centre, top + 2 * kCellHeight});
    line({topLeft.x(), top + kCellHeight}, {bottomRight.x(), top + kCellHeight});
    line({topLeft.x(), top + 2 * kCellHeight}, {bottomRight.x(), top + 2 * kCellHeight});

    const Cell cells[] = {{figures.goals, "Goals scored"},
                          {figures.minutos_por_gol, "Minutes per goal"},
                          {figures.asistencias, "Assists"},
                          {figures.minutes, "Minutes played"}};
    const double columns[] = {(topLeft.x() + centre) / 2, (centre + bottomRight.x()) / 2};
    const double cellWidth = centre - topLeft.x();
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const double x = columns[i % 2];
        const double cellTop = top + static_cast<double>(i / 2) * kCellHeight;
        display.newText(
            &card, cells[i].number, x, cellTop + 62,
            TextStyle{"Helvetica-Bold", 54, 0, TextAlign::Center, toColor(style::kWhite)});
        display.newText(&card, context_.traductor.traducir(cells[i].labelKey), x, cellTop + 112,
                        TextStyle{"Helvetica", 21, cellWidth - 20, TextAlign::Center,
                                  toColor(style::kGreyBlue)});
    }
}

void DetallesGoleador::drawShots(platform::Group& card, const ScorerFigures& figures) {
    auto& display = context_.platform.display();
    const QPointF topLeft = context_.limites.topLeft();
    const QPointF bottomRight = context_.limites.bottomRight();
    const double top = topLeft.y() + kHeaderHeight + 2 * kCellHeight + 50;
    const double left = topLeft.x() + kMargin;
    const double right = bottomRight.x() - kMargin;

    auto title = display.newText(
        &card, context_.traductor.traducir("Shots on target"), left, top,
        TextStyle{"Helvetica-Bold", 24, 0, TextAlign::Left, toColor(style::kHeaderLight)});
    title->setAnchor(0, 0.5);

    const double trackY = top + 110;
    auto percentage = display.newText(
        &card, figures.percentage, left, trackY - 20,
        TextStyle{"Helvetica-Bold", 44, 0, TextAlign::Left, toColor(style::kWhite)});
    percentage->setAnchor(0, 1);
    auto count =
        display.newText(&card, figures.aciertos, right, trackY - 24,
                        TextStyle{"Helvetica", 26, 0, TextAlign::Right, toColor(style::kGreyBlue)});
    count->setAnchor(1, 1);

    const double trackWidth = right - left;
    auto track = display.newRect(&card, left, trackY, trackWidth, kTrackThickness);
    track->setAnchor(0, 0.5);
    track->setFill(toColor(style::kHairline));
    track->setCornerRadius(kTrackThickness / 2);
    track->setName("track");
    auto fill = display.newRect(&card, left, trackY, trackWidth * figures.fill, kTrackThickness);
    fill->setAnchor(0, 0.5);
    fill->setFill(toColor(style::kAccentBlue));
    fill->setCornerRadius(kTrackThickness / 2);
    fill->setName("fill");
}

void DetallesGoleador::cerrarGoleador() {
    frame_.slideOut();
}

} // namespace velmora::standings
