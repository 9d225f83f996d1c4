// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

#include <QJsonObject>

namespace velmora::platform {

// The drawn objects and the device state as the driver's `dump` writes them.
QJsonObject dumpState(Platform& platform);

// Top-most drawn text equal to `text`, or image drawn from `file`: its centre on the canvas.
std::optional<QPointF> findDrawnText(const Platform& platform, const std::string& text);
std::optional<QPointF> findDrawnImage(const Platform& platform, const std::string& file);
std::vector<std::string> drawnTexts(const Platform& platform);

} // namespace velmora::platform
