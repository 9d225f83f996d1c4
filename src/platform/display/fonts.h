// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <string>

namespace velmora::platform {

// The screens name four fonts; they render with the free fonts installed with the app.
// Returns false and says which file is missing when one cannot be registered.
bool registerAppFonts(std::string& error);

// The font a screen names, at a pixel size in canvas units. Unknown names use "Helvetica".
QFont fontFor(const std::string& name, double pixelSize);

} // namespace velmora::platform
