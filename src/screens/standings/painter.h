// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/frases.h"
#include "platform/platform.h"
#include "screens/screen_context.h"
#include "style/palette.h"

#include <QPointF>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::standings {

inline platform::Color color(style::Colour c, float alpha = 1.f) {
    return {c.r, c.g, c.b, alpha};
}

inline constexpr const char* kFont = "Helvetica";
inline constexpr const char* kBoldFont = "Helvetica-Bold";

// What the builders of the standings screens draw with: the display, the language of this
// build and the corners of the visible area, read once when the screen is built.
struct Painter {
    platform::Platform& platform;
    i18n::Frases texts;
    QPointF topLeft;
    QPointF bottomRight;

    // The app's display, its language now and the visible corners now.
    static Painter forScreen(const screens::ScreenContext& context);

    std::string traducir(std::string_view caption) const;

    // A text whose anchor is at (anchorX, 0.5): 0 puts its left edge on x, 0.5 its centre.
    std::shared_ptr<platform::TextNode> caption(platform::Group* parent, std::string content,
                                                double x, double y, platform::TextStyle textStyle,
                                                double anchorX = 0.5) const;
    // The style with its font made smaller, when need be, so that the widest word of `content`
    // fits the wrapping width: a long club name then wraps between words instead of being cut.
    platform::TextStyle wordsFit(const std::string& content, platform::TextStyle textStyle) const;
    // A resources picture centred on (x, y), or none when it cannot be loaded.
    std::shared_ptr<platform::ImageNode> imagen(platform::Group* parent, const std::string& file,
                                                double x, double y) const;
    // The club's picture drawn side × side centred on (x, y); the no-shield picture stands in.
    void crest(platform::Group* parent, std::string_view equipo, double x, double y,
               double side) const;
    // An invisible block that only lengthens a scroll view's content.
    void transparentBlock(platform::Group* parent, double centreY, double height) const;

    // The height of a resources picture, or `fallbackHeight` when it cannot be loaded.
    double imageHeight(const std::string& file, double fallbackHeight) const;

    double visibleWidth() const { return bottomRight.x() - topLeft.x(); }
    // The column every table measures from: the canvas centre minus a third of its width.
    static double baseColumn();
};

} // namespace velmora::standings
