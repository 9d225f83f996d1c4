// SPDX-License-Identifier: MIT
#include "screens/standings/painter.h"

#include "platform/log/console_log.h"
#include "screens/matches/lookups/team_pictures.h"
#include "text/split.h"

#include <algorithm>
#include <cmath>

namespace velmora::standings {

Painter Painter::forScreen(const screens::ScreenContext& context) {
    return {context.platform, i18n::Frases(context.traductor), context.limites.topLeft(),
            context.limites.bottomRight()};
}

std::string Painter::traducir(std::string_view caption) const {
    return texts(caption);
}

std::shared_ptr<platform::TextNode> Painter::caption(platform::Group* parent, std::string content,
                                                     double x, double y,
                                                     platform::TextStyle textStyle,
                                                     double anchorX) const {
    auto node = platform.display().newText(parent, std::move(content), x, y, std::move(textStyle));
    node->setAnchor(anchorX, 0.5);
    return node;
}

platform::TextStyle Painter::wordsFit(const std::string& content,
                                      platform::TextStyle textStyle) const {
    // A style with no wrapping width has nothing to fit and comes back unchanged.
    if (textStyle.wrapWidth <= 0) {
        return textStyle;
    }
    // Words are measured with wrapping off, so that each one reports its full width.
    platform::TextStyle oneLine = textStyle;
    oneLine.wrapWidth = 0;
    double widest = 0;
    for (const std::string& word : text::split(content, " ")) {
        widest = std::max(widest, platform::TextNode(word, oneLine).width());
    }
    // Glyphs drawn at the screen's pixel size come out a little wider than measured here.
    const double fitWidth = textStyle.wrapWidth * 0.95;
    if (widest > fitWidth) {
        // With a wrapping width of 200 the limit is 190; a word 250 wide at size 24 gives 18.24,
        // floored to 18. Rounding down keeps the word inside the limit.
        textStyle.size = std::floor(textStyle.size * fitWidth / widest);
    }
    return textStyle;
}

std::shared_ptr<platform::ImageNode>
Painter::imagen(platform::Group* parent, const std::string& file, double x, double y) const {
    auto node = platform.display().newImage(parent, file);
    // Callers must be ready for null.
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
        // Both sides are forced to the same length, whatever the picture's own proportions.
        node->setSize(side, side);
    }
}

void Painter::transparentBlock(platform::Group* parent, double centreY, double height) const {
    auto block = platform.display().newRect(parent, platform::Canvas::kWidth / 2, centreY,
                                            platform::Canvas::kWidth, height);
    block->setFill({0, 0, 0, 0});
}

double Painter::imageHeight(const std::string& file, double fallbackHeight) const {
    // The picture is loaded without a parent group, just to read its height.
    auto node = platform.display().newImage(nullptr, file);
    return node ? node->height() : fallbackHeight;
}

double Painter::baseColumn() {
    // This comes to a sixth of the canvas width: 100 on a canvas of 600.
    return platform::Canvas::kWidth / 2.0 - platform::Canvas::kWidth / 3.0;
}

} // namespace velmora::standings
