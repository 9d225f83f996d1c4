// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace velmora::assets {

// Font families the pictures are lettered in: the same files the app maps its "Helvetica" and
// "RobotoCondensed-Regular" onto, so a label in a picture matches the texts drawn beside it.
struct Fonts {
    QString sans;
    QString condensed;
};

struct FontLoad {
    std::optional<Fonts> fonts;
    QString error; // names the missing or unreadable file when fonts is empty
};

inline constexpr const char* kSystemFontRoot = "/usr/share/fonts/truetype";

// Registers the font files under root with the application (needs a QGuiApplication).
FontLoad loadFonts(const QString& root = kSystemFontRoot);

} // namespace velmora::assets
