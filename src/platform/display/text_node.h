// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/color.h"
#include "platform/display/node.h"

#include <QRectF>
#include <optional>
#include <string>

namespace velmora::platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Helvetica";
    double size = 20;
    double wrapWidth = 0; // 0 keeps the text on one line
    TextAlign align = TextAlign::Left;
    Color color{1, 1, 1, 1};
};

class TextNode : public Node {
public:
    TextNode(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setColor(Color color);
    void setFontSize(double size);

    // Laid out size in canvas units.
    double width() const;
    double height() const;
    QRectF localBounds() const override;

    // How the text is laid out in its box: aligned, wrapped at the wrapping width, never cut.
    int layoutFlags() const;
    // Where the lines reach when laid out in `localBounds()`: the box, and past it where a word
    // is longer than the wrapping width. Worked out once for each text, size and box.
    QRectF extent() const;
    // The box of the glyphs' outlines as they are drawn in `localBounds()`: tighter than the
    // layout box, which holds the font's whole line height and every advance.
    QRectF inkBounds() const;

private:
    struct Extent {
        QRectF box;
        QRectF reach;
    };

    void layout() const;
    void forgetLayout();

    std::string text_;
    TextStyle style_;
    mutable std::optional<QRectF> measured_;
    mutable std::optional<Extent> extent_;
};

} // namespace velmora::platform
