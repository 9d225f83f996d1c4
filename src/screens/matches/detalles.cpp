// SPDX-License-Identifier: MIT
#include "screens/matches/detalles.h"

#include "app/scene_id.h"
#include "platform/log/console_log.h"
#include "screens/matches/free_text_readers.h"
#include "screens/matches/lineup_view.h"
#include "screens/matches/lookups/stadiums.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace velmora::matches {
namespace {

constexpr int kEntranceMs = 700;
constexpr double kTabsHeight = 80;
// Where a view waits while the other tab is current: beyond the right edge, out of sight and
// out of reach of touches.
constexpr double kOutOfSight = 2 * platform::Canvas::kWidth;

// Turns a one-based index text into a zero-based position. With ten matches "3" gives 2, while
// "0", "11", "3a" and an empty text give nothing, as the whole text must be a number from 1 to the
// count.
std::optional<std::size_t> posicion(const std::string& index, std::size_t count) {
    std::size_t value = 0;
    const char* end = index.data() + index.size();
    const auto [ptr, ec] = std::from_chars(index.data(), end, value);
    if (index.empty() || ec != std::errc() || ptr != end || value < 1 || value > count) {
        return std::nullopt;
    }
    return value - 1;
}

} // namespace

Detalles::Detalles(screens::ScreenContext& context)
    : context_(context),
      frame_(context.platform, context.limites, {.name = "detalles", .slideInMs = kEntranceMs}) {}

void Detalles::crearDetalles(const std::string& index, std::function<void()> onClosed) {
    platform::Platform& platform = context_.platform;
    if (isOpen()) {
        // Only one detail at a time: a second opening replaces the first without animation.
        frame_.takeOffStage();
        lineupView_.reset();
    }
    onClosed_ = std::move(onClosed);
    auto& matches = context_.feed.retornarPartidos().partido;
    const auto chosen = posicion(index, matches.size());
    if (!chosen) {
        platform::logLine("Partido no encontrado: " + index);
        returnTouches();
        return;
    }

    context_.shell.publicidad.cargarAds();
    position_ = *chosen;
    match_ = matches[*chosen];
    stadium_ = match_->estadio && !match_->estadio->empty()
                   ? std::string(*match_->estadio)
                   : std::string(getEstadio(match_->eq_local));
    ++opening_;

    platform::Display& display = platform.display();
    painter_ = std::make_unique<Painter>(
        display, [this](std::string_view caption) { return context_.traductor.traducir(caption); });
    frame_.open([this] { cerrarPlantilla(); }, [this] { afterClosing(); });
    bottomTabs_ = crearTabs(buildHeader());
    crearMatch();
    lineupView_ = LineupView::crear(context_, frame_.group(), *match_, painter(), bottomTabs_);
    buildEventsBand();
    mostrarMatch();
    frame_.slideIn();
    context_.updates.addFixtureListener(*this);
}

void Detalles::fixturesChanged(const app::FixtureChanges& changes) {
    const auto& matches = context_.feed.retornarPartidos().partido;
    const bool mine = std::any_of(
        changes.changed.begin(), changes.changed.end(),
        [this](const app::FixtureChange& change) { return change.position == position_; });
    if (!isOpen() || !match_ || !mine || position_ >= matches.size()) {
        return;
    }
    match_ = matches[position_];
    updateHeader();
    // The view keeps its scroll position unless the content got shorter than it.
    matchView_->content().clear();
    fillMatchView();
    if (matchView_->scrollPosition() > matchView_->maxScrollPosition()) {
        matchView_->scrollTo(matchView_->maxScrollPosition(), 0);
    }
    // The refresh may have changed the match's state, on which the band depends, but the band must
    // stay hidden while the line-up tab is current.
    eventsBand_->setVisible(matchTab_ && showsEventsBand(match_->estado));
}

double Detalles::crearTabs(double top) {
    platform::Platform& platform = context_.platform;
    constexpr double kCentre = platform::Canvas::kWidth / 2;
    auto band =
        painter().imagen(&frame_.group(), "images/fondo_tabs_partido.png", kCentre, top, kTop);
    const double middle = top + (band ? band->height() : kTabsHeight) / 2;
    // The two buttons meet at the centre line, each filling its half.
    auto tab = [&](int side, void (Detalles::*action)(), std::string_view spokenName) {
        auto button =
            shell::UiButton::create(platform, &frame_.group(),
                                    {"images/btn_tab_tabla.png", "images/btn_tab_tabla.png",
                                     [this, action](const platform::TouchEvent&) {
                                         (this->*action)();
                                         return true;
                                     },
                                     painter().tr(spokenName)});
        const double width = button->group().localBounds().width();
        button->group().setPosition(kCentre + side * width / 2, middle);
        return button;
    };
    btnMatch_ = tab(-1, &Detalles::mostrarMatch, "Resumen");
    lineupButton_ = tab(1, &Detalles::mostrarFormacion, "Alineaciones");

    const double quarter = painter().visibleWidth() / 4;
    iconMatch_ =
        painter().imagen(&frame_.group(), "images/icon_match.png", kCentre - quarter, middle);
    iconField_ =
        painter().imagen(&frame_.group(), "images/icon_field.png", kCentre + quarter, middle);
    return top + (band ? band->height() : kTabsHeight);
}

void Detalles::buildEventsBand() {
    platform::Display& display = context_.platform.display();
    eventsBand_ = display.newGroup(&frame_.group());
    painter().separatorBand(eventsBand_.get(), bottomTabs_, painter().tr("Eventos"));
}

void Detalles::mostrarMatch() {
    selectTab(true);
    context_.shell.publicidad.crearBanner();
}

void Detalles::mostrarFormacion() {
    selectTab(false);
    app::Advertising& publicidad = context_.shell.publicidad;
    publicidad.cancelarAds();
    publicidad.cargarAds();
}

void Detalles::selectTab(bool match) {
    // Kept so that `fixturesChanged` knows which tab is current.
    matchTab_ = match;
    // The current tab does not listen, so tapping it does nothing.
    (match ? btnMatch_ : lineupButton_)->removeListener();
    (match ? lineupButton_ : btnMatch_)->addListener();
    for (auto& [icon, isCurrent] :
         {std::pair{iconMatch_.get(), match}, std::pair{iconField_.get(), !match}}) {
        if (icon) {
            icon->setAlpha(isCurrent ? 1 : 0.3);
        }
    }
    // Only the panes' x changes, so switching tabs builds nothing again.
    matchView_->group().setX(match ? 0 : kOutOfSight);
    lineupView_->pane().setX(match ? kOutOfSight : 0);
    eventsBand_->setVisible(match && showsEventsBand(match_->estado));
}

void Detalles::cerrarPlantilla() {
    if (!isOpen()) {
        return;
    }
    frame_.setBackEnabled(false);
    // The advertising module may call back much later, once its interstitial has shown; by then
    // this detail must still be the one that asked.
    context_.shell.publicidad.crearAdsDetalles([this, opening = opening_] {
        if (isOpen() && opening_ == opening) {
            destroyInterface();
        }
    });
}

void Detalles::destroyInterface() {
    frame_.destroy();
}

void Detalles::afterClosing() {
    // Removed first, so that no refresh reaches the views being reset below. `returnTouches` comes
    // last, because the opener may open a new detail, which needs these members empty.
    context_.updates.removeFixtureListener(*this);
    dateCaption_.reset();
    scoreCaption_.reset();
    marker_.reset();
    btnMatch_.reset();
    lineupButton_.reset();
    iconMatch_.reset();
    iconField_.reset();
    eventsBand_.reset();
    matchView_.reset();
    lineupView_.reset();
    match_.reset();
    painter_.reset();
    returnTouches();
}

void Detalles::returnTouches() {
    if (auto opener = std::exchange(onClosed_, nullptr)) {
        // The detail screen underneath shows the banner too.
        context_.shell.publicidad.crearBanner();
        opener();
        return;
    }
    app::closeOverlay(context_.platform.scenes(), context_.shell,
                      app::sceneName(app::SceneId::Matches));
}

} // namespace velmora::matches
