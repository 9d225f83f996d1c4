// SPDX-License-Identifier: MIT
#include "platform/display/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QString>
#include <array>

namespace velmora::platform {
namespace {

struct AppFont {
    const char* name;
    const char* file;
    QString family;
    bool bold;
    bool italic;
};

std::array<AppFont, 4>& appFonts() {
    // Shared by both functions; a family stays empty until its file is registered.
    static std::array<AppFont, 4> fonts{{
        {"Helvetica",
         "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         {},
         false,
         false},
        {"Helvetica-Bold",
         "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
         {},
         true,
         false},
        {"Helvetica-Oblique",
         "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
         {},
         false,
         true},
        {"RobotoCondensed-Regular",
         "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
         {},
         false,
         false},
    }};
    return fonts;
}

} // namespace

bool registerAppFonts(std::string& error) {
    for (AppFont& font : appFonts()) {
        // A call after a failure takes up where the last one stopped, adding no file twice.
        if (!font.family.isEmpty()) {
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(font.file));
        const QStringList families =
            id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            error = std::string("Missing font file ") + font.file + " for \"" + font.name + "\"";
            return false;
        }
        font.family = families.front();
    }
    return true;
}

QFont fontFor(const std::string& name, double pixelSize) {
    // The first entry stands in for unknown names, so its place in the table matters.
    const AppFont* chosen = &appFonts()[0];
    for (const AppFont& font : appFonts()) {
        if (name == font.name) {
            chosen = &font;
        }
    }
    // Before registration the family is asked for by name, leaving Qt to find a match.
    QFont font(chosen->family.isEmpty() ? QStringLiteral("Liberation Sans") : chosen->family);
    // Rounds to a whole pixel, at least 1, as setPixelSize() refuses 0: 12.5 gives 13 and 0.3
    // gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    font.setBold(chosen->bold);
    font.setItalic(chosen->italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace velmora::platform
