#pragma once

#include "app/limites.h"
#include "app/main_module.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_modules.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "store/file_sqlite.h"

namespace velmora::app {

// The app's context: one instance of each module, built on one platform. A test builds a fresh
// one per case.
class App {
public:
    App(platform::Platform& platform, AppSettings settings);

    // Loads the entry module; the rest follows on the platform's clock.
    void start();

    platform::Platform& platform() { return platform_; }
    const AppSettings& settings() const { return settings_; }
    store::FileSqlite& store() { return store_; }
    const i18n::Traductor& traductor() const { return traductor_; }
    const Limites& limites() const { return limites_; }
    ShellModules& modules() { return modules_; }
    Shell& shell() { return shell_; }
    MainModule& main() { return main_; }

private:
    platform::Platform& platform_;
    AppSettings settings_;
    store::FileSqlite store_;
    i18n::Traductor traductor_;
    Limites limites_;
    ShellModules modules_;
    Shell shell_;
    MainModule main_;
};

} // namespace velmora::app
