// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

namespace velmora::testing {

// Text metrics and image decoding need a Qt application object. Several test files may want
// one, so whoever comes first makes it and it lives until the test program ends.
inline void ensureQtApp() {
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "velmora_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
}

} // namespace velmora::testing
