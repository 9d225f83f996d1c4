// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

namespace velmora::screens {

// Where each entry of a long list sits, top to bottom without gaps, worked out from the entries'
// heights alone, so that the list knows its whole length and which entries lie near the view
// before it builds any of them.
class ListLayout {
public:
    // Room for `entries` in all, so a long list is laid out without moving what it holds.
    void reserve(std::size_t entries);
    // Adds an entry below the last one.
    void append(double height);

    std::size_t size() const { return tops_.size(); }
    double top(std::size_t entry) const { return tops_[entry]; }
    double height(std::size_t entry) const { return heights_[entry]; }
    double length() const { return tops_.empty() ? 0 : tops_.back() + heights_.back(); }

    // The entries that overlap the stretch [from, to), as [first, last).
    struct Span {
        std::size_t first = 0;
        std::size_t last = 0;
        bool contains(std::size_t entry) const { return entry >= first && entry < last; }
    };
    Span overlapping(double from, double to) const;

    // Gives an entry a new height; every entry below moves by the difference, which is returned.
    double resize(std::size_t entry, double height);

private:
    std::vector<double> tops_;
    std::vector<double> heights_;
};

} // namespace velmora::screens
