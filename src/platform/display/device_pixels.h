// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/text_node.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace velmora::platform {

// Where the renderer puts a node's pixels on the device. The damage tracker asks the same
// questions, so what it marks as changed is exactly what painting covers.

// Only a node that is moved and scaled on its way to the device, not rotated or mirrored, is
// painted from the paint cache.
bool cacheable(const QTransform& toDevice);

QSize deviceSize(const QRectF& box, const QTransform& toDevice);

// On whole device pixels, so that the copy is a plain copy or blend.
QPoint devicePoint(const QRectF& box, const QTransform& toDevice);

// The whole device pixels inside a rectangle, rounding inwards.
QRect innerPixels(const QRectF& r);

// Where the picture of a text reaches, in device pixels from its box's corner: every glyph, as a
// word longer than the wrapping width, italics and accents reach past the laid-out box.
QRect textReach(const TextNode& text, const QTransform& toDevice);

} // namespace velmora::platform
