// SPDX-License-Identifier: MIT
#include "screens/matches/painter.h"

#include "platform/log/console_log.h"

namespace velmora::matches {
namespace {

constexpr double kBandHeight = 56;
constexpr double kTitleMargin = 25;
constexpr double kIconWidth = 40;

} // namespace

platform::Color color(style::Colour colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

// The display is held by reference and must outlive the painter. The translator must be callable,
// since tr() invokes it without a check.
Painter::Painter(platform::Display& display, Translate traducir)
    : display_(display), translate_(std::move(traducir)) {}

std::shared_ptr<platform::TextNode> Painter::caption(platform::Group* parent, std::string caption,
                                                     double x, double y, platform::TextStyle style,
                                                     Anchor anchor) {
    auto node = display_.newText(parent, std::move(caption), x, y, std::move(style));
    node->setAnchor(anchor.x, anchor.y);
    return node;
}

std::shared_ptr<platform::ImageNode> Painter::imagen(platform::Group* parent,
                                                     const std::string& file, double x, double y,
                                                     Anchor anchor, const std::string& fallback) {
    auto node = display_.newImage(parent, file);
    if (!node && !fallback.empty()) {
        node = display_.newImage(parent, fallback);
    }
    // The log names the requested file even when a fallback was tried too. Callers must be ready
    // for a null node.
    if (!node) {
        platform::logLine("Imagen no disponible: " + file);
        return nullptr;
    }
    node->setAnchor(anchor.x, anchor.y);
    node->setPosition(x, y);
    return node;
}

double Painter::separatorBand(platform::Group* parent, double top, const std::string& title,
                              const std::string& icon) {
    auto band =
        imagen(parent, "images/partido_separador.png", platform::Canvas::kWidth / 2, top, kTop);
    // The fixed height stands in when the band picture is missing, so the title and everything
    // below still get their place.
    const double height = band ? band->height() : kBandHeight;
    const double middle = top + height / 2;
    double x = topLeft().x() + kTitleMargin;
    if (!icon.empty()) {
        // The icon is centred in a 40-wide slot, and the title starts 52 further right, even if
        // the icon fails to load.
        imagen(parent, icon, x + kIconWidth / 2, middle);
        x += kIconWidth + 12;
    }
    caption(parent, title, x, middle,
            {"Helvetica-Bold", 22, 0, platform::TextAlign::Left, color(style::kWhite)}, kLeft);
    return top + height;
}

} // namespace velmora::matches
