/*
 * Makes a list row that is a full-width button and still lets the list scroll. A release reports
 * the button's id, while a vertical drag hands the touch to the list.
 */
#include "screens/standings/fila_desplazable.h"

#include <cmath>

namespace velmora::standings {

std::shared_ptr<platform::WidgetButton>
crearFilaDesplazable(platform::WidgetContext widgets,
                     const std::shared_ptr<platform::ScrollView>& list, FilaDesplazable entry) {
    // The button sits inside the list, so its callback holds the list weakly and does not keep it
    // alive.
    std::weak_ptr<platform::ScrollView> weak = list;
    platform::WidgetButtonOptions options;
    options.id = entry.id;
    options.defaultFile = entry.imagen;
    options.overFile = entry.imagenPulsada;
    options.x = platform::Canvas::kWidth / 2;
    options.y = entry.centroY;
    options.width = platform::Canvas::kWidth;
    options.onTouch = [weak](const platform::TouchEvent& event, platform::WidgetButton&) {
        // The distance counts from where the touch began, up or down; sideways movement alone
        // leaves the touch with the button.
        if (event.phase != platform::TouchPhase::Moved ||
            std::abs(event.pos.y() - event.start.y()) <= platform::ScrollView::kTouchSlop) {
            return;
        }
        if (auto view = weak.lock()) {
            view->takeFocus(event);
        }
    };
    options.onRelease = [alSoltar = std::move(entry.alSoltar)](const platform::TouchEvent&,
                                                              platform::WidgetButton& button) {
        if (alSoltar) {
            alSoltar(button.id());
        }
    };
    return platform::WidgetButton::create(widgets, &list->content(), std::move(options));
}

} // namespace velmora::standings
