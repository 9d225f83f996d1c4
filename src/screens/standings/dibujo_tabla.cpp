/*
 * Gives the standings tabs one set of drawing helpers, bound to the app's platform, translator,
 * language and visible corners when the painter is made. The methods add texts, pictures and
 * spacing blocks to the group they are passed, or only measure. A picture that fails to load is
 * logged and skipped, so the rest of a row can still be drawn.
 */
#include "screens/standings/dibujo_tabla.h"

#include "text/split.h"
#include "platform/log/console_log.h"
#include "screens/matches/lookups/team_pictures.h"

#include <algorithm>
#include <cmath>

namespace velmora::standings {

Painter Painter::de(app::App& app) {
    return {app.platform(), app.traductor(), app.traductor().language(), app.limites().topLeft(),
            app.limites().bottomRight()};
}

std::string Painter::traducir(std::string_view caption) const {
    return traductor.traducir(language, caption);
}

std::shared_ptr<platform::TextNode> Painter::caption(platform::Group* parent, std::string contenido,
                                                  double x, double y, platform::TextStyle textStyle,
                                                  double anchorX) const {
    auto node = platform.display().newText(parent, std::move(contenido), x, y, std::move(textStyle));
    node->setAnchor(anchorX, 0.5);
    return node;
}

platform::TextStyle Painter::palabrasCaben(const std::string& contenido,
                                          platform::TextStyle textStyle) const {
    // Without a wrap width there is no limit to fit, so the style goes back as it came.
    if (textStyle.wrapWidth <= 0) {
        return textStyle;
    }
    // Words are measured singly and unwrapped, since only a word wider than the line cannot be
    // helped by breaking at spaces.
    platform::TextStyle unaLinea = textStyle;
    unaLinea.wrapWidth = 0;
    double widest = 0;
    for (const std::string& palabra : text::split(contenido, " ")) {
        widest = std::max(widest, platform::TextNode(palabra, unaLinea).width());
    }
    // Glyphs drawn at the screen's pixel size come out a little wider than measured here.
    const double cabe = textStyle.wrapWidth * 0.95;
    // Scales by the widest word and rounds down: at wrap width 100 the limit is 95, so a word 120
    // wide at size 26 gives 20. The wrap width itself is kept.
    if (widest > cabe) {
        textStyle.size = std::floor(textStyle.size * cabe / widest);
    }
    return textStyle;
}

std::shared_ptr<platform::ImageNode>
Painter::imagen(platform::Group* parent, const std::string& file, double x, double y) const {
    auto node = platform.display().newImage(parent, file);
    if (!node) {
        platform::logLine("Cannot load image " + file);
        return nullptr;
    }
    node->setPosition(x, y);
    return node;
}

void Painter::crest(platform::Group* parent, std::string_view equipo, double x, double y,
                    double side) const {
    auto& display = platform.display();
    const std::string path = matches::teamPicturePath(
        equipo, text::ImageNameForm::Form1,
        [&display](const std::string& file) { return display.canLoadImage(file); });
    if (auto node = imagen(parent, path, x, y)) {
        // Both sides are forced to `side`, whatever the picture's own proportions.
        node->setSize(side, side);
    }
}

void Painter::bloqueTransparente(platform::Group* parent, double centroY, double height) const {
    auto block = platform.display().newRect(parent, platform::Canvas::kWidth / 2, centroY,
                                            platform::Canvas::kWidth, height);
    block->setFill({0, 0, 0, 0});
}

double Painter::altoImagen(const std::string& file, double sinImagen) const {
    // Loaded without a parent, just to be measured; callers get `sinImagen` when it cannot be
    // loaded.
    auto node = platform.display().newImage(nullptr, file);
    return node ? node->height() : sinImagen;
}

double Painter::columnaBase() {
    // A half less a third leaves a sixth of the canvas width.
    return platform::Canvas::kWidth / 2.0 - platform::Canvas::kWidth / 3.0;
}

} // namespace velmora::standings
