// SPDX-License-Identifier: MIT
#include "screens/list_layout.h"

#include <algorithm>

namespace velmora::screens {

void ListLayout::reserve(std::size_t entries) {
    tops_.reserve(entries);
    heights_.reserve(entries);
}

void ListLayout::append(double height) {
    tops_.push_back(length());
    heights_.push_back(height);
}

ListLayout::Span ListLayout::overlapping(double from, double to) const {
    if (to <= from) {
        return {};
    }
    // The first entry that ends below `from`: the one before it ends at or above it.
    const auto first = std::upper_bound(tops_.begin(), tops_.end(), from);
    std::size_t begin = static_cast<std::size_t>(first - tops_.begin());
    // With three entries of 50 and `from` 60, the search lands on index 2, but entry 1 spans 50 to
    // 100, so the span begins at 1.
    if (begin > 0 && tops_[begin - 1] + heights_[begin - 1] > from) {
        --begin;
    }
    const auto last =
        std::lower_bound(tops_.begin() + static_cast<std::ptrdiff_t>(begin), tops_.end(), to);
    const std::size_t end = static_cast<std::size_t>(last - tops_.begin());
    return {begin, std::max(begin, end)};
}

double ListLayout::resize(std::size_t entry, double height) {
    const double delta = height - heights_[entry];
    heights_[entry] = height;
    for (std::size_t i = entry + 1; i < tops_.size(); ++i) {
        tops_[i] += delta;
    }
    return delta;
}

} // namespace velmora::screens
