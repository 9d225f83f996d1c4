// SPDX-License-Identifier: MIT
#include "tools/assets/asset_support.h"

#include <QGuiApplication>

namespace velmora::assets::testing {

QString imagesDir() {
    return QString(VELMORA_RESOURCES_DIR) + "/images";
}

QImage loadDrawn(const QString& path) {
    return QImage(QString(VELMORA_RESOURCES_DIR) + "/" + path);
}

void ensureGuiApplication() {
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "velmora_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Left alive to the end of the process: Qt must not be torn down by static destructors.
        new QGuiApplication(argc, argv);
    }
}

} // namespace velmora::assets::testing
