#pragma once

#include "app/shell.h"
#include "matches/detalles_fixture.h"
#include "support/app_harness.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// Stand-ins for the shell's modules that write down what the detail asks of them.
struct ShellLog {
    std::vector<std::string> calls;
    bool bannerShown = false;
    bool interstitialLoaded = false;
    std::function<void()> pendingClose; // the detail's close, held while an interstitial shows
};

class RecordingAds : public app::Advertising {
public:
    explicit RecordingAds(ShellLog& log) : log_(log) {}
    void crearBanner() override;
    void cancelarAds() override;
    void cargarAds() override;
    void crearAdsDetalles(std::function<void()> destroyInterface) override;

private:
    ShellLog& log_;
};

class RecordingTabs : public app::TabBar {
public:
    explicit RecordingTabs(ShellLog& log) : log_(log) {}
    void removerListenerTab(const std::string& sceneName) override;
    void removeListeners() override;
    double getHeight() const override { return 209; }

private:
    ShellLog& log_;
};

class RecordingNavbar : public app::TopBar {
public:
    explicit RecordingNavbar(ShellLog& log) : log_(log) {}
    void removeListeners() override;
    void addListeners() override;
    void addListenerUpdate() override;
    double height() const override { return 125; }

private:
    ShellLog& log_;
};

// Which shell modules the detail talks to.
enum class ShellModules {
    Recording, // the stand-ins above, in place of the app's own
    None,      // none at all, as before any module exists
    App,       // the app's own top bar, tab bar and advertising
};

// The app past its splash with the fixture match list.
class DetailHarness {
public:
    explicit DetailHarness(HarnessOptions options = {},
                           ShellModules modules = ShellModules::Recording);
    ~DetailHarness();

    AppHarness& app() { return harness_; }
    // Opens the detail of the match at `index` and lets its slide finish.
    void open(int index);
    // Taps the line-up tab / the match tab of the open detail.
    void showLineups();
    void showMatch();

    ShellLog log;

private:
    AppHarness harness_;
    app::Shell realShell_;
    RecordingAds ads_{log};
    RecordingTabs tabs_{log};
    RecordingNavbar navbar_{log};
};

// Every node on the stage, the app's tree and the overlay, groups included.
std::size_t countNodes(const platform::Display& display);

// Drawn texts' and images' bounds, top-most last.
std::vector<QRectF> drawnTextBounds(const platform::Platform& platform, const std::string& text);
std::vector<QRectF> drawnImageBounds(const platform::Platform& platform, const std::string& file);
// Every drawn rectangle's fill and bounds.
std::vector<std::pair<platform::Color, QRectF>> drawnRectFills(const platform::Platform& platform);

} // namespace velmora::testing
