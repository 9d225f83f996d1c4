#include "screens/standings/dibujo_tabla.h"

#include "platform/log/console_log.h"
#include "screens/matches/lookups/escudo.h"

namespace velmora::standings {

std::string Dibujo::traducir(std::string_view texto) const {
    return traductor.traducir(idioma, texto);
}

std::shared_ptr<platform::TextNode> Dibujo::texto(platform::Group* parent, std::string contenido,
                                                  double x, double y, platform::TextStyle estilo,
                                                  double anchorX) const {
    auto node = platform.display().newText(parent, std::move(contenido), x, y, std::move(estilo));
    node->setAnchor(anchorX, 0.5);
    return node;
}

std::shared_ptr<platform::ImageNode>
Dibujo::imagen(platform::Group* parent, const std::string& file, double x, double y) const {
    auto node = platform.display().newImage(parent, file);
    if (!node) {
        platform::logLine("Cannot load image " + file);
        return nullptr;
    }
    node->setPosition(x, y);
    return node;
}

void Dibujo::escudo(platform::Group* parent, std::string_view equipo, double x, double y,
                    double lado) const {
    auto& display = platform.display();
    const std::string path = matches::teamPicturePath(
        equipo, text::ImageNameForm::Form1,
        [&display](const std::string& file) { return display.canLoadImage(file); });
    if (auto node = imagen(parent, path, x, y)) {
        node->setSize(lado, lado);
    }
}

void Dibujo::bloqueTransparente(platform::Group* parent, double centroY, double alto) const {
    auto block = platform.display().newRect(parent, platform::Canvas::kWidth / 2, centroY,
                                            platform::Canvas::kWidth, alto);
    block->setFill({0, 0, 0, 0});
}

double Dibujo::altoImagen(const std::string& file, double sinImagen) const {
    auto node = platform.display().newImage(nullptr, file);
    return node ? node->height() : sinImagen;
}

double Dibujo::columnaBase() {
    return platform::Canvas::kWidth / 2.0 - platform::Canvas::kWidth / 3.0;
}

} // namespace velmora::standings
