// SPDX-License-Identifier: MIT
#include "tools/assets/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace velmora::assets {
namespace {

// The flag chooses which of the two family names the file sets.
struct FontFile {
    const char* path; // below the font root
    bool condensed;
};

constexpr std::array kFontFiles{
    FontFile{"liberation2/LiberationSans-Regular.ttf", false},
    FontFile{"liberation2/LiberationSans-Bold.ttf", false},
    FontFile{"liberation2/LiberationSans-Italic.ttf", false},
    FontFile{"liberation2/LiberationSans-BoldItalic.ttf", false},
    FontFile{"roboto/unhinted/RobotoCondensed-Regular.ttf", true},
    FontFile{"roboto/unhinted/RobotoCondensed-Bold.ttf", true},
};

} // namespace

FontLoad loadFonts(const QString& root) {
    // Several files set the same name, so the last one of each kind decides it.
    Fonts fonts;
    for (const FontFile& file : kFontFiles) {
        const QString path = root + "/" + file.path;
        const int id = QFontDatabase::addApplicationFont(path);
        // Qt returns -1 for a file it cannot load; the empty list then leads to the same error as
        // a file without families.
        const QStringList families =
            id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            return {std::nullopt, "cannot load font " + path +
                                      " (install fonts-liberation2 and fonts-roboto-unhinted)"};
        }
        (file.condensed ? fonts.condensed : fonts.sans) = families.front();
    }
    return {fonts, {}};
}

} // namespace velmora::assets
