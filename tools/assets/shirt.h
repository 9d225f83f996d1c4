// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>

namespace velmora::assets {

inline constexpr QSize kShirtSize{100, 100};

// A football shirt filling a 100 × 100 picture: body in one colour, sleeves and collar in the
// other, shaded so it reads as cloth at the small sizes the screens use.
void paintShirt(QPainter& painter, const QColor& body, const QColor& trim);

} // namespace velmora::assets
