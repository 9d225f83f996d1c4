// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/season.h"

#include <QByteArray>

namespace velmora::feedgen {

// The knock-out bracket as a PNG: one column per round, a box per tie with both clubs and the
// aggregate. Needs a QGuiApplication for its fonts.
QByteArray bracketImage(const std::vector<Tie>& ties);

} // namespace velmora::feedgen
