// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "style/palette.h"

#include <QPointF>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The drawing vocabulary of the match detail: texts pinned by any point of their box, pictures
// with their placeholder, the separator band, all in the detail's language.
namespace velmora::matches {

platform::Color color(style::Colour colour, float alpha = 1);

struct Anchor {
    double x = 0.5;
    double y = 0.5;
};

inline constexpr Anchor kLeft{0, 0.5};
inline constexpr Anchor kRight{1, 0.5};
inline constexpr Anchor kTop{0.5, 0};

class Painter {
public:
    using Translate = std::function<std::string(std::string_view)>;

    Painter(platform::Display& display, Translate traducir);

    platform::Display& display() { return display_; }
    std::string tr(std::string_view caption) const { return translate_(caption); }
    QPointF topLeft() const { return display_.canvas().topLeft(); }
    QPointF bottomRight() const { return display_.canvas().bottomRight(); }
    double visibleWidth() const { return bottomRight().x() - topLeft().x(); }

    std::shared_ptr<platform::TextNode> caption(platform::Group* parent, std::string caption,
                                                double x, double y, platform::TextStyle style,
                                                Anchor anchor = {});
    // The picture, or `fallback` when it cannot be loaded; nothing when neither loads.
    std::shared_ptr<platform::ImageNode> imagen(platform::Group* parent, const std::string& file,
                                                double x, double y, Anchor anchor = {},
                                                const std::string& fallback = {});
    // Whether the picture would load, for choosing a path before drawing it.
    bool canLoad(const std::string& file) { return display_.canLoadImage(file); }

    // The separator band "images/partido_separador.png" across the canvas, its top at `top`,
    // with a title at the visible left edge (after an icon when there is one). Returns the
    // band's bottom.
    double separatorBand(platform::Group* parent, double top, const std::string& title,
                         const std::string& icon = {});

private:
    platform::Display& display_;
    Translate translate_;
};

} // namespace velmora::matches
