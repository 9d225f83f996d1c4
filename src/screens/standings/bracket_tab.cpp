// SPDX-License-Identifier: MIT
#include "screens/standings/bracket_tab.h"

#include "platform/log/console_log.h"
#include "shell/accessible_as.h"

#include <algorithm>

namespace velmora::standings {

std::shared_ptr<platform::ZoomView> copaFinales(const Painter& d, platform::Group& tab,
                                                const std::string& imagen, double top) {
    // A little air between the tab buttons and the top of the picture.
    platform::ZoomViewOptions options;
    options.left = d.topLeft.x();
    options.top = top + 5;
    options.width = d.bottomRight.x() - d.topLeft.x();
    options.height = std::max(0.0, d.bottomRight.y() - options.top);
    auto view = platform::ZoomView::create(d.platform.widgets(), &tab, options);
    const std::string file = imagen + ".png";
    auto box =
        d.platform.display().newImage(&view->content(), file, platform::ImageBase::Documents);
    if (!box) {
        platform::logLine("Cannot load the bracket picture " + file);
        return view;
    }
    // A shown picture's only action is the double tap, so its name says so: a keyboard user
    // presses twice.
    view->group().setAccessible(
        shell::accessibleAs(platform::AccessibleRole::Button,
                            d.traducir("Cuadro: toca dos veces para ampliarlo o reducirlo")));
    box->setAnchor(0, 0);
    box->setPosition(0, 1);
    // The picture is wider than a phone's visible width: it opens whole, and zooms to full size.
    view->fitToWidth();
    return view;
}

} // namespace velmora::standings
