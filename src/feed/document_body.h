#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::feed {

// A document's bytes and how many readable bytes follow them in the same allocation. A body
// with enough of them (a downloaded one always has) is parsed where it lies; any other is
// copied into the parser first.
class DocumentBody {
public:
    // The spare capacity of the string counts as readable.
    DocumentBody(const std::string& text) : text_(text), padding_(text.capacity() - text.size()) {}
    DocumentBody(std::string_view text) : text_(text) {}
    DocumentBody(const char* text) : text_(text) {}

    std::string_view text() const { return text_; }
    std::size_t padding() const { return padding_; }

private:
    std::string_view text_;
    std::size_t padding_ = 0;
};

} // namespace velmora::feed
