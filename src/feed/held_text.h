// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora::feed {

// A text known when the program is compiled, which lives as long as the program: the one kind
// of text a record may point at without copying it.
struct Literal {
    consteval Literal(const char* text) : data(text), size(std::char_traits<char>::length(text)) {}
    consteval Literal(std::string_view text) : data(text.data()), size(text.size()) {}

    const char* data;
    std::size_t size;
};

// A text of a record: a view of memory the record's owner keeps (see records.h). It reads as a
// `std::string_view`. Only the record writes one, with a copy of the text in its own memory, so
// no view of a temporary can get in; what a caller may assign is a literal.
class HeldText {
public:
    constexpr HeldText() = default;
    // A view of `text`, which must outlive it; a record's fields never take one.
    constexpr explicit HeldText(std::string_view text)
        : data_(text.data() ? text.data() : ""), size_(static_cast<std::uint32_t>(text.size())) {}
    constexpr HeldText(const HeldText&) = default;
    HeldText& operator=(const HeldText&) = delete;
    HeldText& operator=(Literal literal) {
        data_ = literal.data;
        size_ = static_cast<std::uint32_t>(literal.size);
        return *this;
    }

    constexpr operator std::string_view() const { return {data_, size_}; }
    constexpr std::string_view view() const { return {data_, size_}; }
    constexpr const char* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const char* begin() const { return data_; }
    constexpr const char* end() const { return data_ + size_; }
    constexpr char operator[](std::size_t i) const { return data_[i]; }
    constexpr std::string_view substr(std::size_t from,
                                      std::size_t count = std::string_view::npos) const {
        return view().substr(from, count);
    }
    constexpr std::size_t find(std::string_view part, std::size_t from = 0) const {
        return view().find(part, from);
    }

    friend constexpr bool operator==(const HeldText& a, const HeldText& b) {
        return a.view() == b.view();
    }
    friend constexpr bool operator==(const HeldText& a, std::string_view b) {
        return a.view() == b;
    }
    friend constexpr std::strong_ordering operator<=>(const HeldText& a, const HeldText& b) {
        return a.view() <=> b.view();
    }
    friend constexpr std::strong_ordering operator<=>(const HeldText& a, std::string_view b) {
        return a.view() <=> b;
    }
    friend std::ostream& operator<<(std::ostream& out, const HeldText& text) {
        return out << text.view();
    }

private:
    friend struct Partido;
    friend struct Penalties;
    friend class RecordArena;
    template <typename T> friend class HeldOptional;

    // The state of an optional text that is absent; a present text never has a null pointer.
    static constexpr HeldText absent() {
        HeldText text;
        text.data_ = nullptr;
        return text;
    }
    constexpr bool present() const { return data_ != nullptr; }
    constexpr void rebind(const HeldText& other) {
        data_ = other.data_;
        size_ = other.size_;
    }

    const char* data_ = "";
    std::uint32_t size_ = 0;
};

} // namespace velmora::feed
