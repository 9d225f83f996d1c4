#include "platform/log/console_log.h"
#include "screens/standings/contenido_tabla.h"

namespace velmora::standings {

std::shared_ptr<platform::ScrollView> copaFinales(const Painter& d, platform::Group& tab,
                                                  const std::string& imagen, double arriba) {
    // A little air between the tab buttons and the top of the picture.
    auto view = listaVertical(d, tab, arriba + 5, true);
    const std::string file = imagen + ".png";
    auto cuadro =
        d.platform.display().newImage(&view->content(), file, platform::ImageBase::Documents);
    if (!cuadro) {
        platform::logLine("Cannot load the bracket picture " + file);
        return view;
    }
    cuadro->setPosition(platform::Canvas::kWidth / 2, 1 + cuadro->height() / 2);
    // Like the other lists, room after the end so the banner never hides the picture's foot.
    d.bloqueTransparente(&view->content(), 1 + cuadro->height() + kAltoPieLista / 2, kAltoPieLista);
    return view;
}

} // namespace velmora::standings
