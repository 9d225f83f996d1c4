// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace velmora::assets::testing {

// The images folder the build drew.
QString imagesDir();

// Loads "images/…" from the build's resources; a null image when missing or undecodable.
QImage loadDrawn(const QString& path);

// A GUI application for the tests that need fonts; created once per process.
void ensureGuiApplication();

} // namespace velmora::assets::testing
