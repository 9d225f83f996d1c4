// SPDX-License-Identifier: MIT
#include "text/split.h"

namespace velmora::text {
namespace {

std::string unescapeSeparator(std::string_view separator) {
    std::string literal;
    literal.reserve(separator.size());
    for (std::size_t i = 0; i < separator.size(); ++i) {
        // A "%" at the very end has nothing to escape and stays as it is, while "%%" gives one
        // "%".
        if (separator[i] == '%' && i + 1 < separator.size()) {
            ++i;
        }
        literal.push_back(separator[i]);
    }
    return literal;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    const std::string literal = unescapeSeparator(separator);
    std::vector<std::string> pieces;
    // An empty separator would match forever at the same place, so the whole text is the only
    // piece.
    if (literal.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::string_view::size_type from = 0;
    for (auto at = text.find(literal); at != std::string_view::npos;
         at = text.find(literal, from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + literal.size();
    }
    // Also runs after a separator at the end: "a,b," gives "a", "b" and an empty piece.
    pieces.emplace_back(text.substr(from));
    return pieces;
}

bool starts(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

} // namespace velmora::text
