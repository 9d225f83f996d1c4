// SPDX-License-Identifier: MIT
#include "platform/display/fonts.h"

#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

// Text metrics and painting need a Qt application with the app's fonts, once per process.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    setenv("TZ", "UTC", 0);
    QGuiApplication app(argc, argv);
    std::string error;
    if (!velmora::platform::registerAppFonts(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
