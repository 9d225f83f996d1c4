// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "screens/detail_openers.h"
#include "wiring/velmora.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// Stand-ins for the shell's modules (top bar, tab bar, advertising, download chain, spinner)
// that write each call into one log, in order, so a test can follow the touch protocol, the
// banner and the downloads around a screen. They draw nothing and download nothing.
class RecordingShell {
public:
    RecordingShell() = default;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    // Every module of the shell, in place of the app's own.
    wiring::StandIns all();
    // Only the download chain: the app's own bars and advertising, and no download runs.
    wiring::StandIns chainOnly();

    app::TopBar& navbar() { return navbar_; }
    app::TabBar& tabs() { return tabs_; }
    app::Advertising& publicidad() { return ads_; }
    app::DownloadChain& chain() { return chain_; }
    app::Spinner& spin() { return spin_; }

    std::vector<std::string> calls;
    // Whether the banner shows: on after `crearBanner`, off after `cancelarAds` or a leave
    // without an interstitial.
    bool bannerShown = false;
    // With an interstitial loaded, leaving a match detail holds its close in `pendingClose`, to
    // run when the test says it has been displayed; without, the close runs at once.
    bool interstitialLoaded = false;
    std::function<void()> pendingClose;
    int downloads = 0;
    int resets = 0;
    // The offline line's phrase while it shows.
    std::optional<std::string> offline;

private:
    struct TopBar : app::TopBar {
        RecordingShell& log;
        explicit TopBar(RecordingShell& l) : log(l) {}
        std::shared_ptr<platform::Group> crear(const std::string& sceneName) override;
        void destruirNavbar() override;
        void removeListeners() override;
        void addListeners() override;
        void addListenerUpdate() override;
        double height() const override { return 125; }
        void showOffline(const std::string& phrase, std::optional<long long> /*number*/) override {
            log.offline = phrase;
        }
        void hideOffline() override { log.offline.reset(); }
    };
    struct TabBar : app::TabBar {
        RecordingShell& log;
        explicit TabBar(RecordingShell& l) : log(l) {}
        void crearTabs() override;
        void destroyTabs() override;
        void removerListenerTab(const std::string& scene) override;
        void removeListeners() override;
        double getHeight() const override { return 209; }
    };
    struct Ads : app::Advertising {
        RecordingShell& log;
        explicit Ads(RecordingShell& l) : log(l) {}
        void iniciarAds() override;
        void crearBanner() override;
        void cancelarAds() override;
        void cargarAds() override;
        void crearAdsDetalles(std::function<void()> destroyInterface) override;
    };
    struct Chain : app::DownloadChain {
        RecordingShell& log;
        explicit Chain(RecordingShell& l) : log(l) {}
        void obtenerDatos() override;
        void resetArrays() override;
    };
    struct Spin : app::Spinner {
        RecordingShell& log;
        explicit Spin(RecordingShell& l) : log(l) {}
        void crearSpin() override;
        void exitSpin() override;
    };

    TopBar navbar_{*this};
    TabBar tabs_{*this};
    Ads ads_{*this};
    Chain chain_{*this};
    Spin spin_{*this};
};

// Stands in for the detail screens one screen opens over another: writes down each opening
// with what it was handed and keeps the opener's return, for the test to run.
class RecordingOpeners : public screens::DetailOpeners {
public:
    void abrirPartido(const std::string& index) override;
    void openMatchFromDetail(const std::string& index, std::function<void()> onClosed) override;
    void abrirGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                       std::function<void()> onClosed) override;
    void abrirDetalleEquipo(const std::string& club,
                            const std::vector<screens::PartidoEquipo>& matches,
                            std::function<void()> onClosed) override;

    // Match indexes, in order of opening.
    std::vector<std::string> matches;
    // The return handed with the last match opened over a detail screen.
    std::function<void()> closeMatch;

    std::vector<int> cards; // scorer positions
    std::pmr::vector<feed::Goleador> cardList;
    const std::pmr::vector<feed::Goleador>* cardListHanded = nullptr;
    std::function<void()> closeCard;

    std::vector<std::string> teams; // club names
    std::vector<screens::PartidoEquipo> teamMatches;
    std::function<void()> closeTeam;
};

} // namespace velmora::testing
