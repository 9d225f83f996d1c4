#pragma once

#include <functional>

namespace velmora::app {

// The operations of the shell's other modules that start-up calls: the advertising client, the
// top bar, the tab bar and the download chain. Each is wired in by the module that provides it;
// start-up skips one that is not wired.
struct ShellModules {
    std::function<void()> iniciarAds;
    std::function<void()> crearNavbar;
    std::function<void()> navbarRemoveListeners;
    std::function<void()> crearTabs;
    std::function<void()> obtenerDatos;
};

} // namespace velmora::app
