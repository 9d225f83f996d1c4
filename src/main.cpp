// SPDX-License-Identifier: MIT
#include "app/app_settings.h"
#include "platform/display/fonts.h"
#include "platform/host/driver.h"
#include "platform/host/host_options.h"
#include "platform/host/large_blocks.h"
#include "platform/host/script.h"
#include "platform/host/script_file.h"
#include "platform/host/window_host.h"
#include "platform/log/console_log.h"
#include "platform/platform.h"
#include "wiring/velmora.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace velmora;

// The resources sit next to the executable in the build tree, and under share/ once installed.
fs::path defaultResources(const char* argv0) {
    std::error_code error;
    const fs::path exe = fs::canonical("/proc/self/exe", error);
    const fs::path dir = error ? fs::path(argv0).parent_path() : exe.parent_path();
    for (const fs::path& candidate : {dir / "resources", dir / ".." / "share" / "velmora"}) {
        if (fs::exists(candidate / "velmora.conf")) {
            return candidate;
        }
    }
    return VELMORA_INSTALLED_RESOURCES;
}

} // namespace

int main(int argc, char** argv) {
    velmora::platform::returnLargeBlocksWhenFreed();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = platform::parseHostOptions(args, error);
    if (!options) {
        std::cerr << "velmora: " << error << "\nTry 'velmora --help' for more information.\n";
        return 2;
    }
    if (options->help) {
        std::cout << platform::helpText();
        return 0;
    }
    if (options->version) {
        std::cout << "velmora " VELMORA_VERSION "\n";
        return 0;
    }
    std::optional<std::vector<platform::ScriptCommand>> script;
    if (options->headless) {
        const auto text = platform::readScriptFile(options->script, error);
        if (!text) {
            std::cerr << "velmora: cannot read script " << options->script << ": " << error << "\n";
            return 2;
        }
        script = platform::parseScript(*text, error);
        if (!script) {
            std::cerr << "velmora: " << options->script.string() << ": " << error << "\n";
            return 2;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (!options->log.empty()) {
        platform::setLogFile(options->log);
    }

    // Qt reads options of its own from the command line (-platform, -style, -reverse, ...) and
    // our --platform names the device profile, not a Qt plugin: the command line is ours alone.
    // The headless run picks its Qt plugin through QT_QPA_PLATFORM above.
    int qtArgc = 1;
    QGuiApplication qt(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Ties the window to the installed desktop entry and its icon, named by the reverse-DNS id.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.velmora.Velmora"));
    if (!platform::registerAppFonts(error)) {
        std::cerr << "velmora: " << error << "\n";
        return 2;
    }
    if (options->resources.empty()) {
        options->resources = defaultResources(argv[0]);
    }
    if (!options->headless) {
        // A headless run has no window to show it on, and reading it costs a decode at start.
        QGuiApplication::setWindowIcon(
            QIcon(QString::fromStdString((options->resources / "velmora.png").string())));
    }
    app::AppSettings settings =
        app::loadSettings(options->resources / "velmora.conf", options->config);
    if (!options->feed.empty()) {
        app::setFeedBaseAddress(settings, options->feed, "--feed");
    }

    platform::PlatformConfig config;
    config.screen = options->screen;
    config.wallStartMs = options->nowMs.value_or(QDateTime::currentMSecsSinceEpoch());
    config.resources = options->resources;
    config.device = {options->profile, options->model, options->lang, options->documents};
    config.ads = options->ads;
    platform::Platform platform(config);

    wiring::Velmora velmoraApp(platform, settings);
    velmoraApp.start();

    if (!options->headless) {
        return platform::runWindow(platform);
    }
    platform::Driver driver(platform, [] { QCoreApplication::processEvents(); });
    return driver.run(*script);
}
