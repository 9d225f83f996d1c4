// SPDX-License-Identifier: MIT
// What a user sees in the pictures: language variants that really differ, pressed states that
// show, transparent edges where a picture sits on a band, and shirts in their team's colours.

#include "tools/assets/asset_support.h"
#include "tools/assets/fonts.h"
#include "tools/assets/studio.h"
#include "tools/teams/teams.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace velmora::assets {
namespace {

using testing::loadDrawn;

// Both pictures must load before they are compared, otherwise a missing one would count as
// different from the other. A fatal failure here leaves only this helper, so the caller's loop
// continues with its next pair.
void expectDiffer(const QString& first, const QString& second) {
    const QImage a = loadDrawn(first);
    const QImage b = loadDrawn(second);
    ASSERT_FALSE(a.isNull()) << qPrintable(first);
    ASSERT_FALSE(b.isNull()) << qPrintable(second);
    // Both sides are brought to one pixel format first, so that only the pixels decide. A single
    // differing pixel is enough to pass.
    EXPECT_NE(a.convertToFormat(QImage::Format_ARGB32), b.convertToFormat(QImage::Format_ARGB32))
        << qPrintable(first) << " and " << qPrintable(second) << " look the same";
}

TEST(AssetLook, LanguageVariantsCarryDifferentWords) {
    // Most Spanish pictures here have the bare name, but the "btn_cargar_mas" and
    // "btn_compartir_formacion" ones end in "_es", so both names are written out instead of being
    // derived.
    const std::pair<const char*, const char*> pairs[] = {
        {"live.png", "live_en.png"},
        {"ended.png", "ended_en.png"},
        {"btn_cargar_mas_es.png", "btn_cargar_mas_en.png"},
        {"btn_cargar_mas_over_es.png", "btn_cargar_mas_over_en.png"},
        {"btn_compartir_formacion_es.png", "btn_compartir_formacion_en.png"},
        {"btn_compartir_formacion_over_es.png", "btn_compartir_formacion_over_en.png"},
        {"menu_btn_sugerencias.png", "menu_btn_sugerencias_en.png"},
        {"menu_btn_twitter.png", "menu_btn_twitter_en.png"},
        {"menu_btn_notificaciones.png", "menu_btn_notificaciones_en.png"},
        {"menu_btn_idioma_over.png", "menu_btn_idioma_over_en.png"},
    };
    for (const auto& [spanish, english] : pairs) {
        expectDiffer(QString("images/") + spanish, QString("images/") + english);
    }
}

TEST(AssetLook, PressedVariantsShowThePress) {
    // The pressed picture is found by adding "_over" to the base name, so a new entry needs both
    // files.
    for (const char* button :
         {"btn_menu", "btn_actualizar", "btn_volver_white", "tab", "fondo_partido",
          "fondo_partido_xs", "tab_formacion", "tab_formacion_visitante", "menu_btn_idioma"}) {
        expectDiffer(QString("images/") + button + ".png",
                     QString("images/") + button + "_over.png");
    }
}

// Icons, crests and buttons are laid on bars and rows: their corners must let the row show.
TEST(AssetLook, PicturesOnBandsHaveTransparentCorners) {
    for (const char* path : {"goal.png",
                             "goles_contra.png",
                             "goles_penalty.png",
                             "red_card.png",
                             "flechas_cambio.png",
                             "icono_informacion.png",
                             "penal_favor.png",
                             "penal_contra.png",
                             "star.png",
                             "icon_match.png",
                             "icon_field.png",
                             "btn_menu.png",
                             "btn_actualizar.png",
                             "btn_volver_white.png",
                             "live.png",
                             "ended_en.png",
                             "fondo_resultado.png",
                             "tab_barra_over.png",
                             "leagues/europa.png",
                             "shirts/Fportero.png",
                             "shirts/noLineup.png",
                             "shields/noShield.png",
                             "shirts/Farsenal.png",
                             "splash_logo.png"}) {
        const QImage image = loadDrawn(QString("images/") + path);
        ASSERT_FALSE(image.isNull()) << path;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
              QPoint(image.width() - 1, image.height() - 1)}) {
            // Alpha has to be exactly 0: even a faint shadow or a smoothed edge that reaches a
            // corner pixel fails.
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0)
                << path << " at " << corner.x() << "," << corner.y();
        }
    }
}

TEST(AssetLook, BarsAndRowsAreOpaque) {
    for (const char* path :
         {"navbar.png", "tab.png", "fondo_partido.png", "fondo_partido_xs.png", "fondo_fecha.png",
          "fondo_header.png", "partido_separador.png", "campo.png"}) {
        const QImage image = loadDrawn(QString("images/") + path);
        ASSERT_FALSE(image.isNull()) << path;
        // Only the centre is sampled, for example (384, 50) in a row of 768 by 100. A new bar with
        // a hole or a see-through motif in its middle would fail here.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << path;
    }
}

TEST(AssetLook, ShirtsWearTheirTeamsColours) {
    const std::pair<const char*, const char*> shirts[] = {
        {"Arsenal", "Farsenal"},
        {"Chelsea", "Fchelsea"},
        {"Watford", "Fwatford"},
        {"España", "Fespana"},
    };
    for (const auto& [name, file] : shirts) {
        const teams::Team* team = teams::findTeam(name);
        ASSERT_NE(team, nullptr) << name;
        const QImage shirt = loadDrawn(QString("images/shirts/") + file + ".png");
        ASSERT_FALSE(shirt.isNull()) << file;
        // This fixed point has to lie on plain cloth in the main colour. If the shirt drawing is
        // moved or resized, or gets a crest or stripe there, the point must move with it.
        const QColor chest = shirt.pixelColor(50, 68);
        // Each channel may be off by up to 40 on its own: a team red of 200 accepts 160 to 240.
        EXPECT_NEAR(chest.red(), team->primary.r, 40) << name;
        EXPECT_NEAR(chest.green(), team->primary.g, 40) << name;
        EXPECT_NEAR(chest.blue(), team->primary.b, 40) << name;
    }
}

TEST(AssetFonts, LoadsTheSystemFonts) {
    // Qt's font database needs a GUI application, so this comes before the first font is loaded.
    // The call does nothing when one already exists.
    testing::ensureGuiApplication();
    const FontLoad load = loadFonts();
    ASSERT_TRUE(load.fonts.has_value()) << qPrintable(load.error);
    EXPECT_EQ(load.fonts->sans, "Liberation Sans");
    EXPECT_EQ(load.fonts->condensed, "Roboto Condensed");
}

TEST(AssetFonts, MissingFontIsNamedInTheError) {
    testing::ensureGuiApplication();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Pointing the loader at an empty folder makes the failure certain, whatever fonts the machine
    // has. The error must name the file, so that whoever runs the build knows what to install.
    const FontLoad load = loadFonts(empty.path());
    EXPECT_FALSE(load.fonts.has_value());
    EXPECT_TRUE(load.error.contains("LiberationSans-Regular.ttf")) << qPrintable(load.error);
}

// A translation longer than its button shrinks instead of running past the button's edge.
TEST(AssetLook, LongTextStaysInsideItsBox) {
    testing::ensureGuiApplication();
    const FontLoad load = loadFonts();
    ASSERT_TRUE(load.fonts.has_value());
    const Studio studio(*load.fonts);
    // The box covers x from 50 to 150 on a canvas 200 wide. The 50 empty pixels on either side are
    // there to catch text that runs over; with a box as wide as the canvas the overflow would be
    // cut off unseen.
    const QRectF box(50, 0, 100, 40);
    // The painter function refers to the local box and studio, so the label must be rendered while
    // both are still alive.
    const Picture label{"images/label.png", {200, 40}, [&](QPainter& p) {
                            fitText(p, box, studio.sans(24, true), "COMPARTIR FORMACIÓN",
                                    Qt::white);
                        }};
    const QImage image = render(label);
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The right edge is exclusive: column 149 is the last one inside. Rows are not
            // compared because the box is as high as the canvas.
            const bool inside = x >= box.left() && x < box.right();
            // Partly transparent pixels count as ink too, so the soft edge of a letter may not
            // cross the border either.
            if (qAlpha(image.pixel(x, y)) > 0) {
                EXPECT_TRUE(inside) << "ink at " << x << "," << y;
                inkInside += inside ? 1 : 0;
            }
        }
    }
    // Without a minimum of ink, a text that was never drawn would pass the loop above.
    EXPECT_GT(inkInside, 100);
}

} // namespace
} // namespace velmora::assets
