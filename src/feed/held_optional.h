// SPDX-License-Identifier: MIT
#pragma once

#include "feed/held_text.h"

#include <concepts>
#include <optional>
#include <ostream>
#include <string_view>

namespace velmora::feed {

// An optional part of a record (a text, the events, the shoot-out), read like a std::optional.
// It takes no more room than the part itself: an absent part is a state of the part (`T`
// provides `absent`, `present` and `rebind`). Like the part, only the record writes a value into
// it; a caller may clear it, or, for a text, assign a literal.
template <typename T> class HeldOptional {
public:
    constexpr HeldOptional() = default;
    constexpr HeldOptional(std::nullopt_t) {}
    constexpr HeldOptional(const HeldOptional&) = default;
    HeldOptional& operator=(const HeldOptional&) = delete;
    HeldOptional& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    HeldOptional& operator=(Literal literal) requires std::same_as<T, HeldText> {
        value_ = literal;
        return *this;
    }

    constexpr explicit operator bool() const { return value_.present(); }
    constexpr bool has_value() const { return value_.present(); }
    constexpr const T& operator*() const { return value_; }
    constexpr const T* operator->() const { return &value_; }
    std::string_view value_or(std::string_view fallback) const requires std::same_as<T, HeldText> {
        return has_value() ? value_.view() : fallback;
    }
    // What readers of a text take: the text as a view, or nothing.
    operator std::optional<std::string_view>() const requires std::same_as<T, HeldText> {
        return has_value() ? std::optional<std::string_view>(value_.view()) : std::nullopt;
    }
    void reset() { value_.rebind(T::absent()); }

    bool operator==(const HeldOptional& other) const {
        return has_value() == other.has_value() && (!has_value() || value_ == other.value_);
    }
    bool operator==(std::nullopt_t) const { return !has_value(); }
    template <typename U>
    requires(!std::same_as<U, HeldOptional> &&
             requires(const T& held, const U& other) { held == other; }) bool
    operator==(const U& other) const {
        return has_value() && value_ == other;
    }

    friend std::ostream& operator<<(std::ostream& out, const HeldOptional& held) requires
        requires(std::ostream& o, const T& value) {
        o << value;
    }
    { return held ? out << *held : out << "(nothing)"; }

private:
    friend struct Partido;

    T value_ = T::absent();
};

} // namespace velmora::feed
