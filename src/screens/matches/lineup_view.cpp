// SPDX-License-Identifier: MIT
#include "screens/matches/lineup_view.h"

#include "platform/display/capture.h"
#include "platform/log/console_log.h"
#include "screens/matches/formation_drawing.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/spoken_name.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kCentre = platform::Canvas::kWidth / 2;
constexpr double kOverlap = 12;
constexpr double kTabHeight = 76;
constexpr double kPitchWidth = 560;
constexpr double kPitchHeight = 720;
constexpr double kCrestScale = 0.65;
constexpr double kCrestAlpha = 0.6;
constexpr double kCrestSide = 100;
constexpr double kCrestGap = 10;
// Between the away crest and the pitch's right edge, clear of its rounded corner.
constexpr double kCrestCornerInset = 30;

using platform::TextAlign;

} // namespace

// Building waits until the shared_ptr owns the view, because the button handlers take
// weak_from_this, which would be empty inside the constructor.
std::shared_ptr<LineupView> LineupView::crear(screens::ScreenContext& context,
                                              platform::Group& parent, const feed::Partido& partido,
                                              const Painter& painter, double bottomTabs) {
    std::shared_ptr<LineupView> lineupView(new LineupView(context, partido, painter));
    lineupView->crearFormacion(parent, bottomTabs);
    return lineupView;
}

// The match and the painter are copied, but the context is held by reference and must outlive the
// view.
LineupView::LineupView(screens::ScreenContext& context, const feed::Partido& partido,
                       const Painter& painter)
    : context_(context), match_(partido), painter_(painter) {}

void LineupView::crearFormacion(platform::Group& parent, double bottomTabs) {
    Painter& d = painter_;
    platform::ScrollViewOptions options;
    options.top = bottomTabs - kOverlap;
    options.height = d.bottomRight().y() - options.top;
    options.bounce = false;
    options.bottomPadding = 40;
    scrollView_ = platform::ScrollView::create(context_.platform.widgets(), &parent, options);
    scrollView_->group().setName("scrollview_formacion");
    platform::Group* g = &scrollView_->content();

    if (!match_.formacion_local) {
        noLineupNotice(d, g, 100);
        return;
    }
    crearTabs(g);

    lineupGroup_ = d.display().newGroup(g);
    lineupGroup_->setName("formacionGroup");
    pitchTop_ = tabHeight_ / 2 + 65;
    auto pitch = d.imagen(lineupGroup_.get(), "images/campo.png", kCentre, pitchTop_, kTop);
    pitchWidth_ = pitch ? pitch->width() : kPitchWidth;
    pitchBottom_ = pitchTop_ + (pitch ? pitch->height() : kPitchHeight);
    pitchLeft_ = std::max(kCentre - pitchWidth_ / 2, d.topLeft().x());
    pitchRight_ = std::min(kCentre + pitchWidth_ / 2, d.bottomRight().x());
    formacionLocal(match_.formacion_local, std::string(match_.eq_local));
    formacionVisitante(match_.formacion_visitante, std::string(match_.eq_visitante));

    buildCrests();
    buildShareButton(g);
    mostrarFormacionLocal();
}

void LineupView::buildCrests() {
    Painter& d = painter_;
    platform::Group* g = lineupGroup_.get();
    const ImageLoadable canLoad = [&d](const std::string& file) { return d.canLoad(file); };
    auto crest = [&](const std::string& equipo, Anchor anchor) {
        auto node =
            d.imagen(g, teamPicturePath(equipo, text::ImageNameForm::Form1, canLoad), 0, 0, anchor);
        if (node) {
            node->setScale(kCrestScale, kCrestScale);
            node->setAlpha(kCrestAlpha);
        }
        return node;
    };
    local_.crest = crest(std::string(match_.eq_local), {});
    away_.crest = crest(std::string(match_.eq_visitante), kLeft);
    // The home crest's size is used for both crests when the row is laid out.
    const double width = local_.crest ? local_.crest->width() : kCrestSide;
    const double height = local_.crest ? local_.crest->height() : kCrestSide;
    // Home crest, "VS." and away crest in a row in the pitch's bottom-right corner, the row's
    // end inside the pitch's edge: the capture is the pitch and nothing beside it.
    const double middle = pitchBottom_ - 5 - height * kCrestScale / 2;
    // Created at x 0 and moved later, since the row's start depends on the measured width of this
    // text.
    vs_ = d.caption(g, "VS.", 0, middle,
                    {"Helvetica-Bold", 20, 0, TextAlign::Left, color(style::kWhite)}, kLeft);
    const double side = width * kCrestScale;
    const double rowWidth = side + kCrestGap + vs_->width() + kCrestGap + side;
    // Works back from the right edge. With crests 100 wide, each side is 65; a "VS." 30 wide makes
    // the row 65 + 10 + 30 + 10 + 65 = 180, and on a pitch of 560 it starts 280 - 30 - 180 = 70
    // right of the centre.
    double x = kCentre + pitchWidth_ / 2 - kCrestCornerInset - rowWidth;
    if (local_.crest) {
        local_.crest->setPosition(x + side / 2, middle);
    }
    x += side + kCrestGap;
    vs_->setX(x);
    x += vs_->width() + kCrestGap;
    if (away_.crest) {
        // The away crest is anchored at its left, so x is its edge, while the home crest above is
        // placed by its middle.
        away_.crest->setPosition(x, middle);
    }
    showCrests(false);
}

void LineupView::crearTabs(platform::Group* g) {
    Painter& d = painter_;
    auto tab = [&](TeamSide& equipo, const char* normal, const char* pressed, int side,
                   void (LineupView::*action)(), const std::string& nombre) {
        std::weak_ptr<LineupView> weak = weak_from_this();
        // Named after its team, whose name is drawn over the marker rather than in the tab.
        equipo.tab =
            shell::UiButton::create(context_.platform, g,
                                    {normal, pressed,
                                     [weak, action](const auto&) {
                                         if (auto self = weak.lock()) {
                                             (self.get()->*action)();
                                         }
                                         return true;
                                     },
                                     screens::spokenName(d.tr(text::replaceCharsA(nombre)))});
        const QRectF box = equipo.tab->group().localBounds();
        tabHeight_ = box.isNull() ? kTabHeight : box.height();
        const double x = kCentre + side * (box.isNull() ? 280 : box.width()) / 2;
        equipo.tab->group().setPosition(x, tabHeight_ / 2);
        equipo.nombre = d.caption(nullptr, text::toUpperUnicode(d.tr(text::replaceCharsA(nombre))),
                                  x, tabHeight_ / 2,
                                  {"Helvetica", 17, 300, TextAlign::Center, color(style::kWhite)});
    };
    tab(local_, "images/tab_formacion.png", "images/tab_formacion_over.png", -1,
        &LineupView::mostrarFormacionLocal, std::string(match_.eq_local));
    tab(away_, "images/tab_formacion_visitante.png", "images/tab_formacion_visitante_over.png", 1,
        &LineupView::mostrarFormacionVisitante, std::string(match_.eq_visitante));
    selectionMarker_ = d.imagen(g, "images/tab_formacion_over.png", 0, tabHeight_ / 2);
    // The names lie above the marker, which lies above the tabs.
    g->insert(local_.nombre);
    g->insert(away_.nombre);
}

void LineupView::buildShareButton(platform::Group* g) {
    std::weak_ptr<LineupView> weak = weak_from_this();
    const std::string& language = context_.traductor.consultarIdioma();
    shareButton_ =
        shell::UiButton::create(context_.platform, g,
                                {"images/btn_compartir_formacion_" + language + ".png",
                                 "images/btn_compartir_formacion_over_" + language + ".png",
                                 [weak](const auto&) {
                                     if (auto self = weak.lock()) {
                                         self->compartirFormacion();
                                     }
                                     return true;
                                 },
                                 context_.traductor.traducir("Compartir alineaciones")});
    shareButton_->group().setName("btn_compartir_formacion");
    const QRectF box = shareButton_->group().localBounds();
    shareButton_->group().setPosition(kCentre, pitchBottom_ + 24 + box.height() / 2);
}

// Valid only after crearFormacion has measured the pitch; before that all four values are zero.
Pitch LineupView::pitch() const {
    return {pitchTop_, pitchWidth_, pitchLeft_, pitchRight_};
}

void LineupView::formacionLocal(const std::optional<std::string_view>& lineup,
                                const std::string& equipo) {
    local_.group = painter_.display().newGroup(lineupGroup_.get());
    local_.group->setName("formacionLocalGroup");
    // The result is kept because selectTeam uses it to decide whether this team can be shared.
    local_.drawable = drawFormation(painter_, local_.group.get(), lineup, equipo, true, pitch());
}

void LineupView::formacionVisitante(const std::optional<std::string_view>& lineup,
                                    const std::string& equipo) {
    away_.group = painter_.display().newGroup(lineupGroup_.get());
    away_.group->setName("formacionVisitanteGroup");
    away_.drawable = drawFormation(painter_, away_.group.get(), lineup, equipo, false, pitch());
}

void LineupView::mostrarFormacionLocal() {
    selectTeam(true);
}

void LineupView::mostrarFormacionVisitante() {
    selectTeam(false);
}

void LineupView::selectTeam(bool local) {
    if (!lineupGroup_) {
        return;
    }
    TeamSide& chosen = local ? local_ : away_;
    TeamSide& other = local ? away_ : local_;
    // The chosen tab stops listening and the other starts, so only the team not on show can be
    // picked.
    chosen.tab->removeListener();
    other.tab->addListener();
    chosen.nombre->setColor(color(style::kWhite));
    other.nombre->setColor(color(style::kLightBlue));
    chosen.group->setAlpha(1);
    other.group->setAlpha(0);
    if (selectionMarker_) {
        selectionMarker_->setPosition(chosen.tab->group().x(), chosen.tab->group().y());
        // One marker picture serves both tabs, turned half round for the away side.
        selectionMarker_->setRotation(local ? 0 : 180);
    }
    // A team without a usable line-up has nothing to share.
    shareButton_->group().setVisible(chosen.drawable);
}

void LineupView::showCrests(bool visible) {
    for (auto* crest : {local_.crest.get(), away_.crest.get()}) {
        if (crest) {
            crest->setVisible(visible);
        }
    }
    vs_->setVisible(visible);
}

// Undoes the two changes made at the start of a share. A failed capture, a popup that did not open
// and a sent or cancelled share all end here.
void LineupView::endShare() {
    shareButton_->addListener();
    showCrests(false);
}

void LineupView::compartirFormacion() {
    platform::Platform& platform = context_.platform;
    shareButton_->removeListener();
    showCrests(true);
    const auto file = platform.display().documents() / kSharedFile;
    if (!platform::captureGroupToJpeg(*lineupGroup_, file, platform.display().canvas().scale())) {
        platform::logLine("No se pudo guardar la formación");
        endShare();
        return;
    }
    const std::string service =
        platform.device().profile() == platform::PlatformProfile::Android ? "share" : "facebook";
    std::weak_ptr<LineupView> weak = weak_from_this();
    const bool shown =
        platform.share().canShowPopup(service) &&
        platform.share().showPopup(
            {service,
             "",
             kSharedFile,
             {painter_.tr("Guardar en Imágenes"), painter_.tr("Copiar imagen"),
              painter_.tr("Cancelar")}},
            [weak](const platform::ShareEvent& event) {
                auto self = weak.lock();
                if (self && (event.action == "sent" || event.action == "cancelled")) {
                    self->endShare();
                }
            });
    if (!shown) {
        endShare();
        platform.alerts().show(
            {"Cannot send " + service + " message.",
             "Please setup your " + service + " account or check your network connection.",
             {"OK"}},
            {});
    }
}

} // namespace velmora::matches
