// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/zoom_view.h"
#include "screens/standings/painter.h"

#include <memory>
#include <string>

namespace velmora::standings {

// The bracket picture's tab, drawn into its tab's group from `top`, directly under the inner tab
// strip: the picture `imagen` + ".png" from the documents directory across the visible width,
// fitted to it and zoomable to full size; the tab stays empty when the picture cannot be loaded.
std::shared_ptr<platform::ZoomView> copaFinales(const Painter& painter, platform::Group& tab,
                                                const std::string& imagen, double top);

} // namespace velmora::standings
