// SPDX-License-Identifier: MIT
#pragma once

// Reads one dump of the drawn objects and names what a user would see laid out wrong: a text
// whose glyphs leave the visible area, two texts whose glyphs run into each other, and a text
// that runs into a score box, badge or button it is not written on.

#include <QJsonObject>
#include <string>
#include <vector>

namespace velmora::layout {

std::vector<std::string> layoutFaults(const QJsonObject& dump);

} // namespace velmora::layout
