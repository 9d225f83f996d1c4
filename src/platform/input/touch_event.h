// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

namespace velmora::platform {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase;
    QPointF pos;   // canvas units
    QPointF start; // where this touch began
    Node* target;  // the node whose handler is being called
    int id = 0;
};

const char* phaseName(TouchPhase phase);

} // namespace velmora::platform
