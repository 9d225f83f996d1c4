// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/fonts.h"

#include <QGuiApplication>
#include <string>

namespace velmora::bench {

// The one Qt application of the benchmark program, whichever benchmark runs first: the painting
// ones need a GUI application with the app's fonts, the process ones an event loop. It runs on
// the offscreen platform, chosen by its own arguments rather than the environment, so that the
// programs the benchmarks start (the window measured under Xvfb) see the display as it is.
inline QGuiApplication& qtApp() {
    static int argc = 3;
    static char name[] = "velmora_bench";
    static char option[] = "-platform";
    static char platformName[] = "offscreen";
    static char* argv[] = {name, option, platformName, nullptr};
    static QGuiApplication* app = [] {
        auto* created = new QGuiApplication(argc, argv);
        std::string error;
        if (!platform::registerAppFonts(error)) {
            qFatal("%s", error.c_str());
        }
        return created;
    }();
    return *app;
}

} // namespace velmora::bench
