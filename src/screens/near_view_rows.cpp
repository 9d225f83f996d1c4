// SPDX-License-Identifier: MIT
#include "screens/near_view_rows.h"

#include <iterator>
#include <vector>

namespace velmora::screens {

NearViewRows::NearViewRows(platform::Display& display, platform::Group& content, double viewLength,
                           Build build, LetGo letGo, std::size_t leading)
    : display_(display), content_(content), viewLength_(viewLength), build_(std::move(build)),
      letGo_(std::move(letGo)), leading_(leading) {}

void NearViewRows::follow(double position) {
    const ListLayout::Span wanted =
        layout_.overlapping(position - viewLength_, position + 2 * viewLength_);
    if (wanted.first == wanted_.first && wanted.last == wanted_.last) {
        return;
    }
    wanted_ = wanted;
    // Let go only of what lies a further screen away, so a finger going back and forth over an
    // edge does not build and drop the same rows again and again.
    const ListLayout::Span kept =
        layout_.overlapping(position - 2 * viewLength_, position + 3 * viewLength_);
    std::vector<std::size_t> far;
    for (const auto& [entry, slot] : built_) {
        if (!kept.contains(entry)) {
            far.push_back(entry);
        }
    }
    for (std::size_t entry : far) {
        letGo(entry);
    }
    for (std::size_t entry = wanted.first; entry < wanted.last; ++entry) {
        if (!built_.count(entry)) {
            build(entry);
        }
    }
}

void NearViewRows::refollow(double position) {
    wanted_ = {};
    follow(position);
}

void NearViewRows::redraw(std::size_t entry) {
    if (built_.count(entry)) {
        letGo(entry);
        build(entry);
    }
}

void NearViewRows::placeBelow(std::size_t entry) {
    for (auto it = built_.upper_bound(entry); it != built_.end(); ++it) {
        it->second->setY(layout_.top(it->first));
    }
}

void NearViewRows::build(std::size_t entry) {
    std::shared_ptr<platform::Group> slot = display_.newGroup(nullptr);
    slot->setPosition(0, layout_.top(entry));
    if (!build_(entry, *slot)) {
        return;
    }
    // Before the first built entry below it, so the list draws top to bottom.
    const auto below = built_.lower_bound(entry);
    const auto place = leading_ + static_cast<std::size_t>(std::distance(built_.begin(), below));
    content_.insertAt(place, slot);
    built_.emplace_hint(below, entry, std::move(slot));
}

void NearViewRows::letGo(std::size_t entry) {
    const auto it = built_.find(entry);
    if (it == built_.end()) {
        return;
    }
    if (letGo_) {
        letGo_(entry);
    }
    content_.remove(it->second.get());
    built_.erase(it);
}

} // namespace velmora::screens
