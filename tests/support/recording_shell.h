#pragma once

#include "app/shell.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// Stand-ins for the top bar, the tab bar and the advertising module that write each call into
// one log, in order, so a test can follow the touch protocol and the banner around a screen.
class RecordingShell {
public:
    explicit RecordingShell(app::Shell& shell) : shell_(shell) {
        shell.navbar = &navbar_;
        shell.tabs = &tabs_;
        shell.publicidad = &ads_;
    }
    ~RecordingShell() { shell_ = {}; }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    std::vector<std::string> calls;

private:
    struct TopBar : app::TopBar {
        std::vector<std::string>& log;
        explicit TopBar(std::vector<std::string>& l) : log(l) {}
        void removeListeners() override { log.push_back("navbar.removeListeners"); }
        void addListeners() override { log.push_back("navbar.addListeners"); }
        void addListenerUpdate() override { log.push_back("navbar.addListenerUpdate"); }
        double height() const override { return 125; }
    };
    struct TabBar : app::TabBar {
        std::vector<std::string>& log;
        explicit TabBar(std::vector<std::string>& l) : log(l) {}
        void removerListenerTab(const std::string& scene) override {
            log.push_back("tabs.removerListenerTab " + scene);
        }
        void removeListeners() override { log.push_back("tabs.removeListeners"); }
        double getHeight() const override { return 209; }
    };
    struct Ads : app::Advertising {
        std::vector<std::string>& log;
        explicit Ads(std::vector<std::string>& l) : log(l) {}
        void crearBanner() override { log.push_back("crearBanner"); }
        void cancelarAds() override { log.push_back("cancelarAds"); }
        void cargarAds() override { log.push_back("cargarAds"); }
        void crearAdsDetalles(std::function<void()> destroyInterface) override {
            log.push_back("crearAdsDetalles");
            destroyInterface();
        }
    };

    app::Shell& shell_;
    TopBar navbar_{calls};
    TabBar tabs_{calls};
    Ads ads_{calls};
};

} // namespace velmora::testing
