// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::feed {

// A document's bytes and how many readable bytes follow them in the same allocation. A body
// with enough of them (a downloaded one always has) is parsed where it lies; any other is
// copied into the parser first.
//
// A body is lent by default: its text stays as it is. A taken one belongs to the parse: once
// the parser holds its own copy of every value, `doneWith` frees the text, so that a large
// document's bytes are gone before its records are built rather than beside them.
class DocumentBody {
public:
    // The spare capacity of the string counts as readable.
    DocumentBody(const std::string& text) : text_(text), padding_(text.capacity() - text.size()) {}
    DocumentBody(std::string_view text) : text_(text) {}
    DocumentBody(const char* text) : text_(text) {}

    // `text` is emptied, its memory given back, when the parse is done with it.
    static DocumentBody taken(std::string& text) {
        DocumentBody body(text);
        body.owner_ = &text;
        return body;
    }

    std::string_view text() const { return text_; }
    std::size_t padding() const { return padding_; }
    bool isTaken() const { return owner_ != nullptr; }
    bool layoutDropped() const { return layoutDropped_; }

    // A taken body is rewritten without the spaces and line breaks that only lay the document
    // out, and its first form is freed, so that the parse holds no more of it than the tokens.
    // What the document says, and what is wrong with it, stays the same. As after `doneWith`,
    // no other copy of this body may read its text. A lent one is left alone, and so is one
    // whose layout went already.
    void dropLayout();

    // The parse needs the text no more: a taken one is freed, and no copy of this body may read
    // its text after that. A lent one is left alone.
    void doneWith() {
        if (owner_) {
            std::string().swap(*owner_);
            owner_ = nullptr;
            text_ = {};
            padding_ = 0;
        }
    }

private:
    std::string_view text_;
    std::size_t padding_ = 0;
    std::string* owner_ = nullptr;
    bool layoutDropped_ = false;
};

} // namespace velmora::feed
