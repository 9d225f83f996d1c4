/*
 * Makes the empty vertical list that a tab's content is drawn into, reaching from a given top to
 * the visible bottom, and writes the centred notice into such a list.
 */
#include "screens/standings/contenido_tabla.h"

#include <algorithm>

namespace velmora::standings {

std::shared_ptr<platform::ScrollView> listaVertical(const Painter& d, platform::Group& tab,
                                                    double arriba, bool bounce) {
    platform::ScrollViewOptions options;
    options.top = arriba;
    // A top that lies below the visible bottom gives a height of 0, not a negative one.
    options.height = std::max(0.0, d.bottomRight.y() - arriba);
    options.bounce = bounce;
    return platform::ScrollView::create(d.platform.widgets(), &tab, options);
}

void avisoLista(const Painter& d, platform::ScrollView& list, std::string caption) {
    d.caption(&list.content(), std::move(caption), platform::Canvas::kWidth / 2, 60,
            {kFuente, 26, 500, platform::TextAlign::Center, color(style::kWhite)});
}

} // namespace velmora::standings
