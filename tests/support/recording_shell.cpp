// SPDX-License-Identifier: MIT
#include "support/recording_shell.h"

namespace velmora::testing {

wiring::StandIns RecordingShell::all() {
    // The pointers lead to members of this object, so it must outlive the app that uses them;
    // SceneTest therefore needs shell declared before harness.
    return {&navbar_, &tabs_, &ads_, &chain_, &spin_, nullptr};
}

wiring::StandIns RecordingShell::chainOnly() {
    wiring::StandIns standIns;
    standIns.chain = &chain_;
    return standIns;
}

std::shared_ptr<platform::Group> RecordingShell::TopBar::crear(const std::string& sceneName) {
    // An argument follows the call's name after a space: crear("menu") is logged as "navbar.crear
    // menu".
    log.calls.push_back("navbar.crear " + sceneName);
    return nullptr;
}

void RecordingShell::TopBar::destruirNavbar() {
    log.calls.push_back("navbar.destruirNavbar");
}

void RecordingShell::TopBar::removeListeners() {
    log.calls.push_back("navbar.removeListeners");
}

void RecordingShell::TopBar::addListeners() {
    log.calls.push_back("navbar.addListeners");
}

void RecordingShell::TopBar::addListenerUpdate() {
    log.calls.push_back("navbar.addListenerUpdate");
}

void RecordingShell::TabBar::crearTabs() {
    log.calls.push_back("tabs.crearTabs");
}

void RecordingShell::TabBar::destroyTabs() {
    log.calls.push_back("tabs.destroyTabs");
}

void RecordingShell::TabBar::removerListenerTab(const std::string& scene) {
    log.calls.push_back("tabs.removerListenerTab " + scene);
}

void RecordingShell::TabBar::removeListeners() {
    log.calls.push_back("tabs.removeListeners");
}

void RecordingShell::Ads::iniciarAds() {
    // Advertising calls are logged without a module prefix, unlike those of the bars, and expected
    // logs must match that.
    log.calls.push_back("iniciarAds");
}

void RecordingShell::Ads::crearBanner() {
    log.calls.push_back("crearBanner");
    log.bannerShown = true;
}

void RecordingShell::Ads::cancelarAds() {
    log.calls.push_back("cancelarAds");
    log.bannerShown = false;
}

void RecordingShell::Ads::cargarAds() {
    log.calls.push_back("cargarAds");
}

void RecordingShell::Ads::crearAdsDetalles(std::function<void()> destroyInterface) {
    log.calls.push_back("crearAdsDetalles");
    if (log.interstitialLoaded) {
        // The banner flag stays as it was while the close waits. A second leave before the test
        // runs the close replaces it.
        log.pendingClose = std::move(destroyInterface);
        return;
    }
    // Cleared before the callback runs, so a crearBanner made inside it leaves the flag true.
    log.bannerShown = false;
    destroyInterface();
}

void RecordingShell::Chain::obtenerDatos() {
    // Logged without the "chain." prefix that resetArrays has.
    log.calls.push_back("obtenerDatos");
    ++log.downloads;
}

void RecordingShell::Chain::resetArrays() {
    log.calls.push_back("chain.resetArrays");
    ++log.resets;
}

void RecordingShell::Spin::crearSpin() {
    log.calls.push_back("spin.crearSpin");
}

void RecordingShell::Spin::exitSpin() {
    log.calls.push_back("spin.exitSpin");
}

void RecordingOpeners::abrirPartido(const std::string& index) {
    // Shares its list with openMatchFromDetail but leaves closeMatch alone, which may still hold
    // the return of an earlier opening.
    matches.push_back(index);
}

void RecordingOpeners::openMatchFromDetail(const std::string& index,
                                           std::function<void()> onClosed) {
    matches.push_back(index);
    closeMatch = std::move(onClosed);
}

void RecordingOpeners::abrirGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                                     std::function<void()> onClosed) {
    cards.push_back(posicion);
    // The copy keeps the contents for later checks, while the address below tells whether the very
    // same list was handed over. That pointer is good only as long as the caller's list lives.
    cardList = list;
    cardListHanded = &list;
    closeCard = std::move(onClosed);
}

void RecordingOpeners::abrirDetalleEquipo(const std::string& club,
                                          const std::vector<screens::PartidoEquipo>& matches,
                                          std::function<void()> onClosed) {
    teams.push_back(club);
    // The parameter hides the member called matches, so the recorded match indexes are not touched
    // here.
    teamMatches = matches;
    closeTeam = std::move(onClosed);
}

} // namespace velmora::testing
