/*
 * Wraps the display so that each node is created under its parent and anchored in one call. A
 * picture that can't be loaded is logged and comes back as null instead of stopping the drawing,
 * so callers test the result before using it. The section band is built from the same two calls
 * and copes with its own missing pictures.
 */
#include "screens/matches/detalles_dibujo.h"

#include "platform/log/console_log.h"

namespace velmora::matches {
namespace {

constexpr double kAltoBanda = 56;
constexpr double kMargenTitulo = 25;
constexpr double kAnchoIcono = 40;

} // namespace

platform::Color color(style::Colour colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

Dibujo::Dibujo(platform::Display& display, Traducir traducir)
    : display_(display), traducir_(std::move(traducir)) {}

std::shared_ptr<platform::TextNode> Dibujo::caption(platform::Group* parent, std::string caption,
                                                  double x, double y, platform::TextStyle style,
                                                  Anclaje anclaje) {
    auto node = display_.newText(parent, std::move(caption), x, y, std::move(style));
    node->setAnchor(anclaje.x, anclaje.y);
    return node;
}

std::shared_ptr<platform::ImageNode> Dibujo::imagen(platform::Group* parent,
                                                    const std::string& file, double x, double y,
                                                    Anclaje anclaje, const std::string& reemplazo) {
    auto node = display_.newImage(parent, file);
    // The replacement is tried only after the first file fails; if both fail, the log names the
    // file first asked for.
    if (!node && !reemplazo.empty()) {
        node = display_.newImage(parent, reemplazo);
    }
    if (!node) {
        platform::logLine("Imagen no disponible: " + file);
        return nullptr;
    }
    node->setAnchor(anclaje.x, anclaje.y);
    node->setPosition(x, y);
    return node;
}

double Dibujo::banda(platform::Group* parent, double top, const std::string& titulo,
                     const std::string& icono) {
    auto band =
        imagen(parent, "images/partido_separador.png", platform::Canvas::kWidth / 2, top, kArriba);
    // The title is centred on the real height of the picture, or on 56 without one.
    const double alto = band ? band->height() : kAltoBanda;
    const double medio = top + alto / 2;
    double x = topLeft().x() + kMargenTitulo;
    // With an icon the title starts 25 + 40 + 12 = 77 from the left edge, without one at 25. The
    // room is kept even if the icon fails to load, so titles stay aligned.
    if (!icono.empty()) {
        imagen(parent, icono, x + kAnchoIcono / 2, medio);
        x += kAnchoIcono + 12;
    }
    caption(parent, titulo, x, medio,
          {"Helvetica-Bold", 22, 0, platform::TextAlign::Left, color(style::kWhite)}, kIzquierda);
    return top + alto;
}

} // namespace velmora::matches
