// SPDX-License-Identifier: MIT
#include "screens/matches/detalle_equipo.h"

#include "platform/widgets/scroll_view.h"
#include "screens/matches/detail_frame.h"
#include "screens/matches/fixture_centre.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list_parts.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/matches/opening_match.h"
#include "screens/matches/team_fixture_texts.h"
#include "text/ascii_case.h"
#include "text/display_names.h"
#include "text/split.h"
#include "text/unicode_case.h"

namespace velmora::matches {
namespace {

using platform::TextAlign;
using platform::TextStyle;

constexpr double kBandHeight = 300;
constexpr double kRowHeaderHeight = 50;
// The follow star's centre from the band's top right corner, level with the back button.
constexpr QPointF kStarInset{45, 75};
constexpr double kRowHeight = 60;
constexpr double kRowPictureScale = 0.5;
constexpr double kPictureInset = 35;
constexpr double kNameInset = 72;
constexpr double kNameWidth = 150;
constexpr double kNameSize = 19;
constexpr double kSmallestNameSize = 13;
// The centre text wraps inside this box, so that it keeps clear of the names.
constexpr double kCentreWidth = 130;
// Room under the last row, so that it scrolls clear of the banner.
constexpr double kTrailingSpace = 100;

// A word wider than the name's box would run into the centre text, so such a name is set smaller.
double fittingSize(const std::string& name, TextStyle style) {
    // Each word is measured without wrapping, as its width on one line is what has to fit the box.
    style.wrapWidth = 0;
    for (const std::string& word : text::split(name, " ")) {
        // The size carries over from word to word and only shrinks, so the word needing the
        // smallest size decides for the whole name. It falls from 19 in steps of 1 and stops at
        // 13, even if a word is still wider than 150 there.
        while (style.size > kSmallestNameSize &&
               platform::TextNode(word, style).width() > kNameWidth) {
            style.size -= 1;
        }
    }
    return style.size;
}

} // namespace

DetalleEquipo::DetalleEquipo(screens::ScreenContext& context)
    : context_(context), frame_(context.platform, context.limites),
      star_(context.platform, context.following, context.feed, context.traductor),
      clock_(context.platform.runtime(), context.platform.device(), context.traductor) {}

void DetalleEquipo::crearDetalles(const std::string& club,
                                  const std::vector<screens::PartidoEquipo>& matches,
                                  std::function<void()> onClosed) {
    context_.shell.publicidad.crearBanner();
    platform::Group& screen = frame_.open([this] { cerrarPlantilla(); },
                                          [this, onClosed = std::move(onClosed)] {
                                              context_.updates.removeFixtureListener(*this);
                                              dropRows();
                                              matches_.clear();
                                              onClosed();
                                          });
    matches_ = matches;
    drawHeader(screen, club, matches);
    drawRows(screen);
    frame_.addBackButton(context_.traductor.traducir("Volver"));
    frame_.slideIn();
    context_.updates.addFixtureListener(*this);
}

void DetalleEquipo::fixturesChanged(const app::FixtureChanges& changes) {
    const auto& listed = context_.feed.retornarPartidos().partido;
    if (!rows_) {
        return;
    }
    // The copy still holds the fixture as it was, so a change is matched by the earlier home team,
    // away team and stage, while the new contents come from the feed at the change's position. A
    // position beyond the feed's list skips that change.
    for (const app::FixtureChange& change : changes.changed) {
        const feed::Partido& was = change.before;
        for (std::size_t i = 0; i < matches_.size() && change.position < listed.size(); ++i) {
            screens::PartidoEquipo& shown = matches_[i];
            if (shown.equipo_local != std::string_view(was.eq_local) ||
                shown.equipo_visitante != std::string_view(was.eq_visitante) ||
                shown.fase != std::string_view(was.fase)) {
                continue;
            }
            // The position is stored again with the new data, so that the redrawn row opens the
            // right match. The search goes on afterwards, so a second entry with the same teams
            // and stage is rewritten too.
            shown = screens::partidoEquipoOf(listed[change.position], change.position);
            rows_->redraw(i);
        }
    }
}

void DetalleEquipo::drawHeader(platform::Group& screen, const std::string& club,
                               const std::vector<screens::PartidoEquipo>& matches) {
    auto& display = context_.platform.display();
    const double top = context_.limites.topLeft().y();
    const double centre = platform::Canvas::kWidth / 2;

    if (auto band = display.newImage(&screen, "images/partido_fondo_resultado.png")) {
        band->setPosition(centre, top + kBandHeight / 2);
    }
    const std::string picture =
        teamPicturePath(club, text::ImageNameForm::Form1,
                        [&display](const std::string& path) { return display.canLoadImage(path); });
    if (auto image = display.newImage(&screen, picture)) {
        image->setPosition(centre, top + 110);
    }
    const std::string name = text::toUpperUnicode(
        context_.traductor.traducir(text::replaceCharsC(text::toUpperAscii(club))));
    display.newText(&screen, name, centre, top + 195,
                    TextStyle{"Helvetica-Bold", 30, 0, TextAlign::Center, toColor(style::kWhite)});
    star_.place(screen, club,
                {context_.limites.bottomRight().x() - kStarInset.x(), top + kStarInset.y()});
    // The competition comes from the first match as the feed writes it.
    const std::string competition = matches.empty() ? "" : splitStage(matches[0].fase).competition;
    display.newText(&screen, competition, centre, top + 240,
                    TextStyle{"Helvetica", 22, 0, TextAlign::Center, toColor(style::kGreyBlue)});
}

void DetalleEquipo::drawRows(platform::Group& screen) {
    const double top = context_.limites.topLeft().y() + kBandHeight;
    platform::ScrollViewOptions options;
    options.top = top;
    options.height = context_.limites.bottomRight().y() - top;
    options.bounce = false;
    view_ = platform::ScrollView::create(context_.platform.widgets(), &screen, options);
    frame_.keep(view_);
    buttons_.clear();
    listening_ = true;
    rows_.emplace(
        context_.platform.display(), view_->content(), options.height,
        [this](std::size_t entry, platform::Group& slot) {
            drawRow(entry, slot);
            return true;
        },
        [this](std::size_t entry) { buttons_.erase(entry); });
    rows_->layout().reserve(matches_.size());
    std::vector<FixtureDay> days;
    days.reserve(matches_.size());
    for (const screens::PartidoEquipo& partido : matches_) {
        rows_->layout().append(kRowHeaderHeight + kRowHeight);
        days.push_back({partido.fecha_partido, partido.estado});
    }
    if (!matches_.empty()) {
        view_->setContentLength(rows_->layout().length() + kTrailingSpace);
    }
    view_->setPositionListener([this](double position) { rows_->follow(position); });
    const platform::Device& device = context_.platform.device();
    if (const auto opening = openingMatch(days, localDate(device, device.nowSeconds()))) {
        view_->scrollTo(rows_->layout().top(*opening), 0);
    }
    rows_->follow(view_->scrollPosition());
}

void DetalleEquipo::drawRow(std::size_t entry, platform::Group& slot) {
    auto& display = context_.platform.display();
    const i18n::Traductor& traductor = context_.traductor;
    const screens::PartidoEquipo& partido = matches_[entry];
    const double left = context_.limites.topLeft().x();
    const double right = context_.limites.bottomRight().x();
    const double centre = platform::Canvas::kWidth / 2;

    if (auto band = display.newImage(&slot, "images/fondo_header.png")) {
        band->setPosition(centre, kRowHeaderHeight / 2);
    }
    const std::string roundName = traductor.traducir(splitStage(partido.fase).roundName);
    auto heading = display.newText(
        &slot, roundName + " | " + partido.fecha_detalles, left + 20, kRowHeaderHeight / 2,
        TextStyle{"Helvetica", 20, 0, TextAlign::Left, toColor(style::kHeaderLight)});
    heading->setAnchor(0, 0.5);

    const double middle = kRowHeaderHeight + kRowHeight / 2;
    platform::WidgetButtonOptions row;
    row.id = std::to_string(partido.matchIndex);
    row.defaultFile = "images/fondo_partido.png";
    row.overFile = "images/fondo_partido_over.png";
    row.x = centre;
    row.y = middle;
    row.width = right - left;
    row.height = kRowHeight;
    row.onTouch = screens::handDragTo(view_, platform::ScrollDirection::Vertical);
    row.onRelease = [this, index = partido.matchIndex](
                        const platform::TouchEvent&, platform::WidgetButton&) { openMatch(index); };
    auto button =
        platform::WidgetButton::create(context_.platform.widgets(), &slot, std::move(row));
    button->setEnabled(listening_);
    buttons_[entry] = std::move(button);
    const auto canLoad = [&display](const std::string& path) { return display.canLoadImage(path); };
    const auto team = [&](const std::string& name, double pictureX, double nameX, TextAlign align,
                          double anchorX) {
        if (auto picture = display.newImage(
                &slot, teamPicturePath(name, text::ImageNameForm::Form1, canLoad))) {
            picture->setScale(kRowPictureScale, kRowPictureScale);
            picture->setPosition(pictureX, middle);
        }
        const std::string shown = traductor.traducir(text::replaceCharsC(name));
        TextStyle nameStyle{"Helvetica", kNameSize, kNameWidth, align, toColor(style::kWhite)};
        nameStyle.size = fittingSize(shown, nameStyle);
        auto label = display.newText(&slot, shown, nameX, middle, nameStyle);
        label->setAnchor(anchorX, 0.5);
    };
    team(partido.equipo_local, left + kPictureInset, left + kNameInset, TextAlign::Left, 0);
    team(partido.equipo_visitante, right - kPictureInset, right - kNameInset, TextAlign::Right, 1);

    const FixtureCentre centreLine =
        fixtureCentre(partido.estado, partido.resultado, partido.hora,
                      [&](std::string_view key) { return traductor.traducir(key); });
    drawFixtureCentre(display, slot, centreLine, centre, middle,
                      TextStyle{"Helvetica-Bold", centreLine.toBeDefined ? 22.0 : 31.0,
                                kCentreWidth, TextAlign::Center, toColor(style::kWhite)},
                      {clock_, partido.kickoffUtc, partido.estado});
}

void DetalleEquipo::openMatch(std::size_t matchIndex) {
    // Silenced before the opener is called, so that no further touch opens a second detail; the
    // callback given to the opener restores listening when that detail has gone.
    setListening(false);
    context_.openers.openMatchFromDetail(std::to_string(matchIndex),
                                         [this] { setListening(true); });
}

void DetalleEquipo::setListening(bool listening) {
    // Remembered as well as applied, because rows built later take their state from this flag.
    listening_ = listening;
    if (view_) {
        view_->setLocked(!listening);
    }
    for (const auto& [entry, button] : buttons_) {
        button->setEnabled(listening);
    }
    frame_.setBackEnabled(listening);
}

void DetalleEquipo::dropRows() {
    // The position listener dereferences `rows_`, so it is taken off before the rows are reset.
    if (view_) {
        view_->setPositionListener({});
    }
    rows_.reset();
    buttons_.clear();
}

void DetalleEquipo::cerrarPlantilla() {
    frame_.slideOut();
}

void DetalleEquipo::destroyInterface() {
    frame_.destroy();
    dropRows();
    view_.reset();
}

} // namespace velmora::matches
