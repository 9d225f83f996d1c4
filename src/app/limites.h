// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/canvas.h"

#include <QPointF>

namespace velmora::app {

// The corners of the visible part of the canvas (`limites`). Screens pin things to the visible
// edges with them; each call returns a new point.
class Limites {
public:
    explicit Limites(const platform::Canvas& canvas) : canvas_(canvas) {}

    QPointF topLeft() const;
    QPointF bottomRight() const;

private:
    const platform::Canvas& canvas_;
};

} // namespace velmora::app
