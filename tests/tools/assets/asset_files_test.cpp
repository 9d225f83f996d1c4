// SPDX-License-Identifier: MIT
// Every picture the app can ask for exists in the build's images folder and decodes; the sizes
// the screens rely on hold.

#include "tools/assets/asset_support.h"
#include "tools/assets/catalogue.h"
#include "tools/assets/team_names.h"
#include "tools/teams/teams.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace velmora::assets {
namespace {

using testing::loadDrawn;

const QString kSources = QString(VELMORA_SOURCE_DIR) + "/src";

// Whole "images/….png" and "images/….jpg" literals in the app's sources, so the pictures the
// screens name are checked as soon as a screen names them.
std::set<QString> literalsInSources() {
    // Group 1 is the path without its quotes. A name joined from pieces, such as "images/" + key,
    // has no extension inside the literal and does not match, so those names are listed by hand in
    // a later test.
    static const QRegularExpression literal(R"re("(images/[^"\s]+\.(?:png|jpg))")re");
    std::set<QString> paths;
    QDirIterator files(kSources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            // A fatal assertion cannot be used in a function that returns a value, so an
            // unreadable file is recorded as a failure and the scan goes on.
            ADD_FAILURE() << qPrintable(file.fileName()) << " cannot be read";
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : literal.globalMatch(source)) {
            paths.insert(match.captured(1));
        }
    }
    return paths;
}

// Collects the paths of the fixed pictures without drawing them, which is why a studio with
// default fonts is enough here.
std::set<QString> manifest() {
    const Studio studio(Fonts{});
    std::set<QString> paths;
    for (const Picture& picture : fixedPictures(studio)) {
        paths.insert(picture.path);
    }
    return paths;
}

// The check is not fatal, so a loop over many paths reports each missing picture in one run.
void expectDecodes(const QString& path) {
    const QImage image = loadDrawn(path);
    EXPECT_FALSE(image.isNull()) << qPrintable(path) << " is missing or does not decode";
}

TEST(AssetFiles, EveryPictureNamedInTheSourcesExists) {
    const std::set<QString> paths = literalsInSources();
    // The screens name dozens of pictures; finding none means the scan read the wrong folder.
    ASSERT_FALSE(paths.empty()) << "no \"images/…\" literal found in the .cpp and .h files under "
                                << qPrintable(kSources) << "; has the source folder moved?";
    for (const QString& path : paths) {
        expectDecodes(path);
    }
}

TEST(AssetFiles, EveryFixedPictureExists) {
    const std::set<QString> paths = manifest();
    // One path known to belong to the list is required first; with an empty list the loop below
    // would pass without checking anything.
    ASSERT_TRUE(paths.contains("images/shields/noShield.png"));
    for (const QString& path : paths) {
        expectDecodes(path);
    }
}

// The names that the screens build from a fixed part and the language code or a logo key.
TEST(AssetFiles, ComposedNamesExistForEveryLanguageAndLogoKey) {
    // These buttons carry a suffix for both languages, while the pictures further down have a bare
    // name and an "_en" twin.
    for (const QString code : {"es", "en"}) {
        expectDecodes("images/btn_cargar_mas_" + code + ".png");
        expectDecodes("images/btn_cargar_mas_over_" + code + ".png");
        expectDecodes("images/btn_compartir_formacion_" + code + ".png");
        expectDecodes("images/btn_compartir_formacion_over_" + code + ".png");
    }
    for (const QString key : {"live.png", "live_en.png", "ended.png", "ended_en.png"}) {
        expectDecodes("images/" + key);
    }
    for (const QString key :
         {"menu_btn_sugerencias", "menu_btn_sugerencias_over", "menu_btn_twitter",
          "menu_btn_twitter_over", "menu_btn_notificaciones", "menu_btn_idioma",
          "menu_btn_idioma_over"}) {
        expectDecodes("images/" + key + ".png");
        expectDecodes("images/" + key + "_en.png");
    }
    for (const QString key : {"concacaf", "europa", "inglaterra", "mexico", "argentina", "espana",
                              "colombia", "mundial", "conmebol", "generico"}) {
        expectDecodes("images/leagues/" + key + ".png");
    }
}

// One team can have several image names, because the screens convert names in different ways. Each
// of them needs its own file, with "F" before the name: "arsenal" becomes
// "images/shirts/Farsenal.png".
TEST(AssetFiles, EveryTeamHasAShirtUnderEachImageName) {
    for (const teams::Team& team : teams::allTeams()) {
        for (const std::string& name : teamImageNames(team.name)) {
            expectDecodes("images/shirts/F" + QString::fromStdString(name) + ".png");
        }
    }
}

// Names as the screens actually produce them for teams of the sample feed.
TEST(AssetFiles, ShirtsAnswerTheNamesTheScreensBuild) {
    // "espana" and "espaNa" are both listed since one image form keeps the capital "N" it makes
    // from "Ñ".
    for (const char* name : {"brighton-and-hove", "manchester-city", "west-ham-united", "mexico",
                             "espana", "espaNa", "atletico-madrid"}) {
        expectDecodes(QString("images/shirts/F") + name + ".png");
    }
}

// One expected picture size. A zero leaves that side unchecked, so {"images/tab.png", 0, 85}
// accepts a tab of whatever width as long as it is 85 high.
struct StatedSize {
    const char* path;
    int width;  // 0 when only the height is fixed
    int height; // 0 when only the width is fixed
};

void PrintTo(const StatedSize& c, std::ostream* os) {
    *os << c.path;
}

class AssetSizes : public ::testing::TestWithParam<StatedSize> {};

TEST_P(AssetSizes, MatchWhatTheScreensPlace) {
    const StatedSize stated = GetParam();
    const QImage image = loadDrawn(stated.path);
    // A null image reports a size of 0 by 0, so stopping here keeps a missing file from showing up
    // as a wrong size.
    ASSERT_FALSE(image.isNull()) << stated.path;
    if (stated.width != 0) {
        EXPECT_EQ(image.width(), stated.width) << stated.path;
    }
    if (stated.height != 0) {
        EXPECT_EQ(image.height(), stated.height) << stated.path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stated, AssetSizes,
    ::testing::Values(StatedSize{"images/navbar.png", 768, 125},
                      StatedSize{"images/background.jpg", 768, 1024},
                      StatedSize{"images/tab.png", 0, 85}, StatedSize{"images/tab_over.png", 0, 85},
                      StatedSize{"images/fondo_partido.png", 768, 100},
                      StatedSize{"images/fondo_partido_over.png", 768, 100},
                      StatedSize{"images/fondo_partido_xs.png", 768, 0},
                      StatedSize{"images/fondo_partido_xs_over.png", 768, 0},
                      StatedSize{"images/fondo_fecha.png", 768, 40},
                      StatedSize{"images/fondo_header.png", 768, 0},
                      StatedSize{"images/fondo_alpha.png", 768, 1024}),
    [](const ::testing::TestParamInfo<StatedSize>& info) {
        // Test names may hold only ASCII letters, digits and underscores. Dropping the 7
        // characters of "images/" and replacing the rest turns "images/tab.png" into "tab_png".
        // The results must stay unique within the suite, so two paths that differ only in
        // punctuation would clash.
        QString name = QString(info.param.path).mid(7);
        return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
    });

// The .jpg suffix alone is not enough: the reader reports "jpeg" only when its JPEG handler
// recognises the data, so a PNG saved under this name fails.
TEST(AssetFiles, BackgroundIsAJpeg) {
    QImageReader reader(QString(VELMORA_RESOURCES_DIR) + "/images/background.jpg");
    EXPECT_EQ(reader.format(), "jpeg");
}

} // namespace
} // namespace velmora::assets
