// SPDX-License-Identifier: MIT
#include "feed/document_body.h"

#include <cstring>
#include <simdjson.h>

namespace velmora::feed {
namespace {

bool isLayout(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isStructural(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',';
}

// Where the string opened at `open` ends, just past its closing quote: the first quote after
// it that an even number of backslashes precedes. The end of the text when it never closes.
std::size_t stringEnd(std::string_view text, std::size_t open) {
    std::size_t from = open + 1;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '"', text.size() - from);
        if (!found) {
            break;
        }
        const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > open + 1 && text[quote - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return quote + 1;
        }
        from = quote + 1;
    }
    return text.size();
}

// `text` without the layout outside strings that touches a structural character; the parser
// reads the same tokens from what is left, so a sound document means the same and a broken
// one fails the same way. Layout between two other tokens ("1 2", "tru e") stays, as it is
// the only thing that keeps them apart: simdjson's minify drops it too, joining them into one
// token that may read as sound, so it is not used here.
std::string withoutLayout(std::string_view text) {
    std::string kept;
    // Only the pages written are touched, so reserving the whole length costs no memory.
    kept.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            end = stringEnd(text, at);
        } else if (isLayout(text[at])) {
            while (end < text.size() && isLayout(text[end])) {
                ++end;
            }
            const bool afterStructural = !kept.empty() && isStructural(kept.back());
            const bool beforeStructural = end < text.size() && isStructural(text[end]);
            if (afterStructural || beforeStructural) {
                at = end;
                continue;
            }
        } else {
            // The parser takes a backslash as escaping the next character wherever it stands,
            // outside strings too: a quote after one opens no string, so both go as one piece.
            end = at;
            while (end < text.size() && !isLayout(text[end]) && text[end] != '"') {
                end += text[end] == '\\' && end + 1 < text.size() ? 2 : 1;
            }
        }
        kept.append(text.substr(at, end - at));
        at = end;
    }
    return kept;
}

} // namespace

void DocumentBody::dropLayout() {
    if (!owner_ || layoutDropped_) {
        return;
    }
    layoutDropped_ = true;
    std::string kept = withoutLayout(text_);
    // The first form goes with `kept` as this returns.
    owner_->swap(kept);
    text_ = *owner_;
    padding_ = owner_->capacity() - owner_->size();
}

} // namespace velmora::feed
