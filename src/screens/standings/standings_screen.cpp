// SPDX-License-Identifier: MIT
#include "screens/standings/standings_screen.h"

#include "app/scene_id.h"
#include "platform/log/console_log.h"
#include "screens/standings/bracket_tab.h"
#include "screens/standings/competition.h"
#include "screens/standings/knockout_tab.h"
#include "screens/standings/scorers_tab.h"
#include "screens/standings/standings_tab.h"
#include "screens/standings/team_filter.h"
#include "style/bars.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

#include <cmath>

namespace velmora::standings {
namespace {

constexpr double kStripHeight = 84;
// The tab buttons are one unit taller than their strip; the tabs' contents begin below them.
constexpr double kTabHeight = 85;
constexpr int kEntranceMs = 700;
// The band over the bracket tab that holds the switch to the server's picture.
constexpr double kBracketToggleBand = 64;
constexpr double kBracketToggleWidth = 200;

} // namespace

StandingsScreen::StandingsScreen(screens::ScreenContext& ctx, StandingsVariant variant)
    : ctx_(ctx), variant_(std::move(variant)), frame_(ctx.platform, ctx.limites,
                                                      {.name = variant_.modulo,
                                                       .backdropCatchesTouches = true,
                                                       .slideInMs = kEntranceMs,
                                                       .fadeOut = true}) {}

double StandingsScreen::barBottom() const {
    return painter_->topLeft.y() + style::kTopBarHeight;
}

platform::ScrollView* StandingsScreen::list(TabContent content) const {
    switch (content) {
    case TabContent::Standings:
        return general_.list.get();
    case TabContent::Goleadores:
        return scorers_.list.get();
    case TabContent::Bracket:
        return knockout_.list.get();
    }
    return nullptr;
}

void StandingsScreen::crearTabla(const std::string& nombre,
                                 const std::optional<std::string>& imagen) {
    if (isOpen()) {
        platform::logLine(variant_.modulo + " is already open");
        return;
    }
    painter_.emplace(Painter::forScreen(ctx_));
    ctx_.shell.publicidad.crearBanner();
    frame_.open([this] { cerrarPlantilla(); }, [this] { afterClosing(); });
    buildFrame(nombre);
    buildTabStrip();
    buildContents(imagen);
    removeListeners();
    mostrarTabla(1);
    frame_.slideIn();
}

void StandingsScreen::buildFrame(const std::string& nombre) {
    const Painter& d = *painter_;
    if (auto bar = d.imagen(&frame_.group(), "images/navbar.png", platform::Canvas::kWidth / 2,
                            d.topLeft.y() + style::kTopBarHeight / 2)) {
        bar->setSize(platform::Canvas::kWidth, style::kTopBarHeight);
    }
    // Level with the bar's bottom edge, flush with the visible left.
    platform::Group& back = frame_.addBackButton("volver", {}, d.traducir("Volver")).group();
    const QRectF bounds = back.localBounds();
    back.setPosition(d.topLeft.x() + bounds.width() / 2, barBottom() - bounds.height() / 2);
    d.caption(&frame_.group(), text::toUpperUnicode(d.traducir(text::replaceCharsB(nombre))),
              platform::Canvas::kWidth / 2, back.y(),
              {kFont, 22, 0, platform::TextAlign::Left, color(style::kWhite)});
}

void StandingsScreen::buildTabStrip() {
    const Painter& d = *painter_;
    platform::ScrollViewOptions options;
    options.left = d.topLeft.x();
    options.top = barBottom();
    options.width = d.visibleWidth();
    options.height = kStripHeight;
    options.direction = platform::ScrollDirection::Horizontal;
    options.bounce = false;
    options.background = color(style::kBarSlate);
    strip_ = platform::ScrollView::create(d.platform.widgets(), &frame_.group(), options);

    // The tabs share the visible width equally: three tabs in 600 are 200 wide, with centres at
    // 100, 300 and 500.
    const double width = d.visibleWidth() / variant_.tabs.size();
    for (std::size_t i = 0; i < variant_.tabs.size(); ++i) {
        platform::WidgetButtonOptions tab;
        // Ids count from 1, like the keys of tabGroups_, and onRelease turns them back into the
        // number that mostrarTabla() expects.
        tab.id = std::to_string(i + 1);
        tab.defaultFile = "images/tab.png";
        tab.overFile = "images/tab_over.png";
        tab.x = (i + 0.5) * width;
        tab.y = kTabHeight / 2;
        tab.width = width;
        tab.height = kTabHeight;
        tab.onTouch = [this](const platform::TouchEvent& event, platform::WidgetButton&) {
            cambiarTab(event);
        };
        tab.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton& button) {
            mostrarTabla(std::stoi(button.id()));
        };
        tabs_.push_back(
            platform::WidgetButton::create(d.platform.widgets(), &strip_->content(), tab));
    }
    indicator_ =
        d.imagen(&strip_->content(), "images/tab_barra_over.png", width / 2, kTabHeight / 2);
    // The picture may fail to load, so each use of the indicator is guarded. Its width is
    // stretched to one tab and its height kept.
    if (indicator_) {
        indicator_->setSize(width, indicator_->height());
    }
    // Labels are made in a second pass, after the buttons and the indicator. labels_ keeps the
    // same order as tabs_, which mostrarTabla() relies on when it indexes both with one counter.
    for (std::size_t i = 0; i < variant_.tabs.size(); ++i) {
        labels_.push_back(d.caption(
            &strip_->content(), d.traducir(variant_.tabs[i].key), (i + 0.5) * width, kTabHeight / 2,
            {kFont, 21, 163, platform::TextAlign::Center, color(style::kLightGrey)}));
    }
}

platform::Group& StandingsScreen::crearGrupo(int n) {
    auto group = painter_->platform.display().newGroup(&frame_.group());
    group->setName(variant_.modulo + " tab " + std::to_string(n));
    tabGroups_[n] = group;
    return *group;
}

void StandingsScreen::buildContents(const std::optional<std::string>& imagen) {
    const Painter& d = *painter_;
    // Contents start below the tab buttons: a visible top at 0 gives 125 + 85 = 210.
    const double top = barBottom() + kTabHeight;
    for (std::size_t i = 0; i < variant_.tabs.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        platform::Group& tab = crearGrupo(n);
        // The built rows are kept in members, since listen() has to reach the list and its buttons
        // later.
        switch (variant_.tabs[i].content) {
        case TabContent::Standings:
            general_ =
                crearTablaGeneral(d, tab, variant_, variant_.groupsOf(ctx_.feed), top,
                                  [this](const std::string& club) { abrirDetalleEquipo(club); });
            break;
        case TabContent::Bracket:
            buildBracketTab(tab, imagen, top);
            break;
        case TabContent::Goleadores:
            scorers_ =
                tablaGoleadores(d, tab, variant_.scorers(ctx_.feed), top,
                                [this](const std::string& posicion) { abrirGoleador(posicion); });
            break;
        }
    }
}

void StandingsScreen::buildBracketTab(platform::Group& tab,
                                      const std::optional<std::string>& imagen, double top) {
    const Painter& d = *painter_;
    const double listTop = top + kBracketToggleBand;
    // crearGrupo() has just added this tab's group, and groups are added in order from 1, so the
    // map's size is this tab's number. Calling this before crearGrupo() would make it one too low.
    const int tabNumber = static_cast<int>(tabGroups_.size());
    knockout_ = knockoutBracket(d, tab, ctx_.feed.retornarPartidos().partido, listTop,
                                [this, tabNumber](const std::string& id) {
                                    // The tie's match opens over this screen and comes back to it.
                                    listen(knockout_, false);
                                    ctx_.openers.openMatchFromDetail(id, [this, tabNumber] {
                                        returnFromDetail(knockout_, tabNumber);
                                    });
                                });
    // Without a picture the tab holds the drawn bracket alone: bracket_ stays unset and no toggle
    // is made. showBracketPicture() dereferences bracket_, so it must not be reached in that case.
    if (!imagen) {
        return;
    }
    bracket_ = copaFinales(d, tab, *imagen, listTop);
    // The parent and top edge are stored because showBracketPicture() makes its button from them
    // on each switch, long after this call has ended.
    bracketTab_ = &tab;
    bracketTop_ = top;
    showBracketPicture(false);
}

// Shows either the picture or the drawn bracket and hides the other. The toggle is built again
// each time, because its label and its callback are both fixed to the current choice.
void StandingsScreen::showBracketPicture(bool picture) {
    knockout_.list->node()->setVisible(!picture);
    knockout_.list->setLocked(picture);
    // Hidden, the picture takes no touches either.
    bracket_->group().setVisible(picture);
    const Painter& d = *painter_;
    platform::WidgetButtonOptions toggle;
    toggle.id = "bracket toggle";
    toggle.defaultFile = "images/fondo_header.png";
    toggle.width = kBracketToggleWidth;
    // Centred in a band of 64, a height of 52 leaves 6 units free above and below.
    toggle.height = kBracketToggleBand - 12;
    toggle.x = d.bottomRight.x() - kBracketToggleWidth / 2 - 12;
    toggle.y = bracketTop_ + kBracketToggleBand / 2;
    // The label names the view that a tap leads to, not the one on show.
    toggle.label = d.traducir(picture ? "Ver cuadro" : "Ver imagen");
    toggle.labelStyle = {kFont, 19, 0, platform::TextAlign::Center, color(style::kLightBlue)};
    toggle.onRelease = [this, picture](const platform::TouchEvent&, platform::WidgetButton&) {
        showBracketPicture(!picture);
    };
    if (bracketToggle_) {
        bracketToggle_->node()->removeFromParent();
    }
    bracketToggle_ = platform::WidgetButton::create(d.platform.widgets(), bracketTab_, toggle);
}

void StandingsScreen::mostrarTabla(int n) {
    if (!isOpen()) {
        return;
    }
    // Each pass sets up one tab completely, so the outcome does not depend on which tab was shown
    // before. The current tab's button is disabled, so tapping it again does nothing.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool actual = static_cast<int>(i) + 1 == n;
        tabs_[i]->setEnabled(!actual);
        labels_[i]->setColor(color(actual ? style::kTabGreen : style::kLightGrey));
        if (actual && indicator_) {
            indicator_->setX(tabs_[i]->group().x());
        }
        // Tabs are hidden by opacity and stay built. at() throws for a missing number, so each
        // button needs a group.
        tabGroups_.at(static_cast<int>(i) + 1)->setAlpha(actual ? 1 : 0);
    }
}

void StandingsScreen::cambiarTab(const platform::TouchEvent& event) {
    // A sideways drag beyond the slop scrolls the strip instead of choosing a tab; a shorter
    // movement leaves the touch with the button.
    if (event.phase == platform::TouchPhase::Moved &&
        std::abs(event.pos.x() - event.start.x()) > platform::ScrollView::kTouchSlop) {
        strip_->takeFocus(event);
    }
}

// Affects the tab buttons alone; the next mostrarTabla() enables them again, except the one for
// the tab it shows.
void StandingsScreen::removeListeners() {
    for (auto& tab : tabs_) {
        tab->setEnabled(false);
    }
}

// Switches the back button, the list and its rows together. The back button belongs to the whole
// frame, so turning off any one tab's rows also blocks leaving the screen until they are turned on
// again.
void StandingsScreen::listen(TabRows& rows, bool on) {
    frame_.setBackEnabled(on);
    if (rows.list) {
        rows.list->setLocked(!on);
    }
    for (auto& entry : rows.rows) {
        entry->setEnabled(on);
    }
}

void StandingsScreen::removeListenersTabla() {
    listen(general_, false);
}

void StandingsScreen::removeListenersGoleadores() {
    listen(scorers_, false);
}

void StandingsScreen::addListenersTabla(int tab) {
    returnFromDetail(general_, tab);
}

void StandingsScreen::addListenersGoleadores(int tab) {
    returnFromDetail(scorers_, tab);
}

void StandingsScreen::returnFromDetail(TabRows& rows, int tab) {
    // A detail may close after this screen has gone, when there are no groups left to show.
    if (!isOpen()) {
        return;
    }
    listen(rows, true);
    // Also brings the tab buttons back after removeListeners().
    mostrarTabla(tab);
}

void StandingsScreen::abrirDetalleEquipo(const std::string& club) {
    removeListeners();
    removeListenersTabla();
    // The club's matches are narrowed by the variant's own stage filter before they go to the
    // detail.
    auto matches = teamFixtures(club, ctx_.feed.retornarPartidos().partido, variant_.stageFilter);
    // The number is looked up from the variant, as the same content may sit at a different place
    // in another variant.
    const int tab = variant_.tabOf(TabContent::Standings);
    ctx_.openers.abrirDetalleEquipo(club, matches, [this, tab] { addListenersTabla(tab); });
}

void StandingsScreen::abrirGoleador(const std::string& posicion) {
    removeListeners();
    removeListenersGoleadores();
    ctx_.shell.publicidad.cancelarAds();
    const int tab = variant_.tabOf(TabContent::Goleadores);
    ctx_.openers.abrirGoleador(std::stoi(posicion), variant_.scorers(ctx_.feed),
                               [this, tab] { addListenersGoleadores(tab); });
}

// Just starts the exit; the nodes must last through the slide, so they are released in
// afterClosing().
void StandingsScreen::cerrarPlantilla() {
    frame_.slideOut();
}

void StandingsScreen::afterClosing() {
    tabGroups_.clear();
    strip_.reset();
    tabs_.clear();
    labels_.clear();
    indicator_.reset();
    general_ = {};
    scorers_ = {};
    knockout_ = {};
    bracket_.reset();
    bracketToggle_.reset();
    painter_.reset();

    app::closeOverlay(ctx_.platform.scenes(), ctx_.shell, app::sceneName(app::SceneId::Standings));
}

} // namespace velmora::standings
