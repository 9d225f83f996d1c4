#include "screens/matches/detalle_equipo.h"

#include "platform/widgets/scroll_view.h"
#include "screens/matches/detail_frame.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list_parts.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/matches/opening_match.h"
#include "screens/matches/team_fixture_texts.h"
#include "screens/redrawn_nodes.h"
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
    style.wrapWidth = 0;
    for (const std::string& word : text::split(name, " ")) {
        while (style.size > kSmallestNameSize &&
               platform::TextNode(word, style).width() > kNameWidth) {
            style.size -= 1;
        }
    }
    return style.size;
}

} // namespace

DetalleEquipo::DetalleEquipo(screens::ScreenContext& context)
    : context_(context), frame_(context.app.platform(), context.app.limites()),
      star_(context.app.platform(), context.app.following()) {}

void DetalleEquipo::crearDetalles(const std::string& club,
                                  const std::vector<screens::PartidoEquipo>& matches,
                                  std::function<void()> onClosed) {
    app::App& app = context_.app;
    app.shell().publicidad.crearBanner();
    platform::Group& screen = frame_.open([this] { cerrarPlantilla(); },
                                          [this, onClosed = std::move(onClosed)] {
                                              context_.updates.removeFixtureListener(*this);
                                              content_ = nullptr;
                                              drawnRows_.clear();
                                              matches_.clear();
                                              onClosed();
                                          });
    matches_ = matches;
    drawHeader(screen, club, matches);
    drawRows(screen, matches);
    frame_.addBackButton();
    frame_.slideIn();
    context_.updates.addFixtureListener(*this);
}

void DetalleEquipo::fixturesChanged(const app::FixtureChanges& changes) {
    const auto& listed = context_.feed.retornarPartidos().partido;
    if (!content_) {
        return;
    }
    for (const app::FixtureChange& change : changes.changed) {
        const feed::Partido& was = change.before;
        for (std::size_t i = 0; i < matches_.size() && change.position < listed.size(); ++i) {
            screens::PartidoEquipo& shown = matches_[i];
            if (shown.equipo_local != std::string_view(was.eq_local) ||
                shown.equipo_visitante != std::string_view(was.eq_visitante) ||
                shown.fase != std::string_view(was.fase)) {
                continue;
            }
            shown = screens::partidoEquipoOf(listed[change.position], change.position);
            DrawnRow& row = drawnRows_[i];
            const std::size_t count = screens::redrawNodes(*content_, row.first, row.count, [&] {
                drawRow(*content_, shown, row.top);
                // The row's new button, added last, takes the place of the one it replaces.
                rows_[i] = std::move(rows_.back());
                rows_.pop_back();
            });
            // The rows after it keep their places on screen; only their nodes' order shifts.
            for (std::size_t j = i + 1; j < drawnRows_.size(); ++j) {
                drawnRows_[j].first = drawnRows_[j].first + count - row.count;
            }
            row.count = count;
        }
    }
}

void DetalleEquipo::drawHeader(platform::Group& screen, const std::string& club,
                               const std::vector<screens::PartidoEquipo>& matches) {
    app::App& app = context_.app;
    auto& display = app.platform().display();
    const double top = app.limites().topLeft().y();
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
        app.traductor().traducir(text::replaceCharsC(text::toUpperAscii(club))));
    display.newText(&screen, name, centre, top + 195,
                    TextStyle{"Helvetica-Bold", 30, 0, TextAlign::Center, toColor(style::kWhite)});
    star_.place(screen, club,
                {app.limites().bottomRight().x() - kStarInset.x(), top + kStarInset.y()});
    // The competition comes from the first match as the feed writes it.
    const std::string competition = matches.empty() ? "" : splitStage(matches[0].fase).competition;
    display.newText(&screen, competition, centre, top + 240,
                    TextStyle{"Helvetica", 22, 0, TextAlign::Center, toColor(style::kGreyBlue)});
}

void DetalleEquipo::drawRows(platform::Group& screen,
                             const std::vector<screens::PartidoEquipo>& matches) {
    app::App& app = context_.app;
    const double top = app.limites().topLeft().y() + kBandHeight;
    platform::ScrollViewOptions options;
    options.top = top;
    options.height = app.limites().bottomRight().y() - top;
    options.bounce = false;
    view_ = platform::ScrollView::create(app.platform().widgets(), &screen, std::move(options));
    frame_.keep(view_);
    platform::Group& content = view_->content();
    content_ = &content;
    rows_.clear();
    drawnRows_.clear();
    double y = 0;
    std::vector<double> tops;
    std::vector<FixtureDay> days;
    for (const screens::PartidoEquipo& partido : matches) {
        const std::size_t first = content.size();
        const double top = y;
        tops.push_back(y);
        days.push_back({partido.fecha_partido, partido.estado});
        y = drawRow(content, partido, y);
        drawnRows_.push_back({first, content.size() - first, top});
    }
    if (!matches.empty()) {
        auto space = app.platform().display().newRect(&content, platform::Canvas::kWidth / 2,
                                                      y + kTrailingSpace / 2,
                                                      platform::Canvas::kWidth, kTrailingSpace);
        space->setFill({0, 0, 0, 0});
    }
    const platform::Device& device = app.platform().device();
    if (const auto opening = openingMatch(days, localDate(device, device.nowSeconds()))) {
        view_->scrollTo(tops[*opening], 0);
    }
}

double DetalleEquipo::drawRow(platform::Group& content, const screens::PartidoEquipo& partido,
                              double top) {
    app::App& app = context_.app;
    auto& display = app.platform().display();
    const i18n::Traductor& traductor = app.traductor();
    const double left = app.limites().topLeft().x();
    const double right = app.limites().bottomRight().x();
    const double centre = platform::Canvas::kWidth / 2;

    if (auto band = display.newImage(&content, "images/fondo_header.png")) {
        band->setPosition(centre, top + kRowHeaderHeight / 2);
    }
    const std::string roundName = traductor.traducir(splitStage(partido.fase).roundName);
    auto heading = display.newText(
        &content, roundName + " | " + partido.fecha_detalles, left + 20, top + kRowHeaderHeight / 2,
        TextStyle{"Helvetica", 20, 0, TextAlign::Left, toColor(style::kHeaderLight)});
    heading->setAnchor(0, 0.5);

    const double middle = top + kRowHeaderHeight + kRowHeight / 2;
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
    rows_.push_back(
        platform::WidgetButton::create(app.platform().widgets(), &content, std::move(row)));
    const auto canLoad = [&display](const std::string& path) { return display.canLoadImage(path); };
    const auto team = [&](const std::string& name, double pictureX, double nameX, TextAlign align,
                          double anchorX) {
        if (auto picture = display.newImage(
                &content, teamPicturePath(name, text::ImageNameForm::Form1, canLoad))) {
            picture->setScale(kRowPictureScale, kRowPictureScale);
            picture->setPosition(pictureX, middle);
        }
        const std::string shown = traductor.traducir(text::replaceCharsC(name));
        TextStyle nameStyle{"Helvetica", kNameSize, kNameWidth, align, toColor(style::kWhite)};
        nameStyle.size = fittingSize(shown, nameStyle);
        auto label = display.newText(&content, shown, nameX, middle, nameStyle);
        label->setAnchor(anchorX, 0.5);
    };
    team(partido.equipo_local, left + kPictureInset, left + kNameInset, TextAlign::Left, 0);
    team(partido.equipo_visitante, right - kPictureInset, right - kNameInset, TextAlign::Right, 1);

    const CentreText centreLine =
        centreText(partido, [&](std::string_view key) { return traductor.traducir(key); });
    display.newText(&content, centreLine.text, centre, middle,
                    TextStyle{"Helvetica-Bold", centreLine.size, kCentreWidth, TextAlign::Center,
                              toColor(style::kWhite)});
    return top + kRowHeaderHeight + kRowHeight;
}

void DetalleEquipo::openMatch(std::size_t matchIndex) {
    setListening(false);
    context_.openers.openMatchFromDetail(std::to_string(matchIndex),
                                         [this] { setListening(true); });
}

void DetalleEquipo::setListening(bool listening) {
    screens::setListening(view_.get(), rows_, listening);
    frame_.setBackEnabled(listening);
}

void DetalleEquipo::cerrarPlantilla() {
    frame_.slideOut();
}

void DetalleEquipo::destroyInterface() {
    frame_.destroy();
    rows_.clear();
    view_.reset();
}

} // namespace velmora::matches
