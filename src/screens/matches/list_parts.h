// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/matches/lookups/team_pictures.h"
#include "style/palette.h"
#include "text/image_names.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Small pieces the list screens are built from.
namespace velmora::screens {

inline platform::Color colour(style::Colour c) {
    return {c.r, c.g, c.b, 1};
}

// A text whose box starts at `left` (left-aligned), ends at `right` (right-aligned) or is
// centred on `x`, vertically centred on `y`.
inline std::shared_ptr<platform::TextNode> textAt(platform::Display& display,
                                                  platform::Group* parent, std::string text,
                                                  double x, double y, platform::TextStyle style) {
    auto node = display.newText(parent, std::move(text), x, y, style);
    switch (style.align) {
    case platform::TextAlign::Left:
        node->setAnchor(0, 0.5);
        break;
    case platform::TextAlign::Right:
        node->setAnchor(1, 0.5);
        break;
    case platform::TextAlign::Center:
        break;
    }
    return node;
}

// The platform's image loader as the picture lookups ask it.
inline matches::ImageLoadable loadableOn(platform::Display& display) {
    return [&display](const std::string& file) { return display.canLoadImage(file); };
}

// A picture centred on (x, y) at `scale`; none when even the file given cannot be loaded.
inline std::shared_ptr<platform::ImageNode> pictureAt(platform::Display& display,
                                                      platform::Group* parent,
                                                      const std::string& file, double x, double y,
                                                      double scale) {
    auto picture = display.newImage(parent, file);
    if (picture) {
        picture->setPosition(x, y);
        picture->setScale(scale, scale);
    }
    return picture;
}

// A wrapped text box breaks lines between words only; a word wider than the box would be cut
// off, so the size comes down, to no less than `smallest`, until every word fits.
inline platform::TextStyle fitWords(const std::string& text, platform::TextStyle style,
                                    double smallest) {
    if (style.wrapWidth <= 0) {
        return style;
    }
    const auto widestWord = [&text](const platform::TextStyle& s) {
        platform::TextStyle oneLine = s;
        oneLine.wrapWidth = 0;
        double widest = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            widest = std::max(widest,
                              platform::TextNode(text.substr(start, end - start), oneLine).width());
            start = end + 1;
        }
        return widest;
    };
    while (style.size > smallest && widestWord(style) > style.wrapWidth) {
        style.size -= 1;
    }
    return style;
}

// A team's picture: the team name in the screen's own image-name form under the crest folder,
// or the no-shield picture when that cannot be loaded.
inline std::shared_ptr<platform::ImageNode>
teamPicture(platform::Display& display, platform::Group* parent, const std::string& team,
            text::ImageNameForm form, double x, double y, double scale) {
    return pictureAt(display, parent, matches::teamPicturePath(team, form, loadableOn(display)), x,
                     y, scale);
}

// A row or tab handler that gives its touch to `view` once the finger has moved further than
// the slop along the view's direction, so the drag scrolls and opens nothing.
inline platform::ButtonHandler handDragTo(std::weak_ptr<platform::ScrollView> view,
                                          platform::ScrollDirection direction) {
    return [view, direction](const platform::TouchEvent& event, platform::WidgetButton&) {
        if (event.phase != platform::TouchPhase::Moved) {
            return;
        }
        const QPointF moved = event.pos - event.start;
        const double along =
            direction == platform::ScrollDirection::Vertical ? moved.y() : moved.x();
        if (std::abs(along) > platform::ScrollView::kTouchSlop) {
            if (auto list = view.lock()) {
                list->takeFocus(event);
            }
        }
    };
}

// A row's own group at the origin of a list's content, so that the texts drawn beside its button
// belong to the row for a screen reader while everything keeps its place.
inline std::shared_ptr<platform::Group> newRowGroup(platform::WidgetContext widgets,
                                                    platform::ScrollView& list) {
    return widgets.display.newGroup(&list.content());
}

// The group that holds a list row's button: the row's texts go there, in the content's
// coordinates, and the group carries what a screen reader says of the whole row.
inline platform::Group& rowGroup(const platform::WidgetButton& row) {
    return *row.node()->parent();
}

// A canvas-wide row button in a vertical list, centred at `middle` of the list's content; a drag
// that starts on it scrolls the list.
inline std::shared_ptr<platform::WidgetButton>
listRow(platform::WidgetContext widgets, const std::shared_ptr<platform::ScrollView>& list,
        std::string id, std::string file, std::string pressedFile, double middle, double height,
        platform::ButtonHandler onRelease) {
    platform::WidgetButtonOptions row;
    row.id = std::move(id);
    row.defaultFile = std::move(file);
    row.overFile = std::move(pressedFile);
    row.x = platform::Canvas::kWidth / 2;
    row.y = middle;
    row.width = platform::Canvas::kWidth;
    row.height = height;
    row.onTouch = handDragTo(list, platform::ScrollDirection::Vertical);
    row.onRelease = std::move(onRelease);
    return platform::WidgetButton::create(widgets, newRowGroup(widgets, *list).get(),
                                          std::move(row));
}

// A list's part of the touch protocol: the view locked and every row deaf, or both back on.
inline void setListening(platform::ScrollView* view,
                         const std::vector<std::shared_ptr<platform::WidgetButton>>& rows,
                         bool listening) {
    if (view) {
        view->setLocked(!listening);
    }
    for (const auto& row : rows) {
        row->setEnabled(listening);
    }
}

} // namespace velmora::screens
