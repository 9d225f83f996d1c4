// SPDX-License-Identifier: MIT
#include "i18n/phrase_pattern.h"

namespace velmora::i18n {

ByteSet bytesOf(std::string_view text) {
    ByteSet present;
    for (const char c : text) {
        present.set(static_cast<unsigned char>(c));
    }
    return present;
}

// Reads the member tokens_, since the parameter has been moved from. For "half-time" the "f" may
// be absent, so the prefix stops at "hal" and the required bytes are those of "hal" and "time",
// without "f".
PhrasePattern::PhrasePattern(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    for (const Token& token : tokens_) {
        if (token.anyByte || token.repeatLazily) {
            break;
        }
        prefix_.push_back(static_cast<char>(token.byte));
    }
    for (const Token& token : tokens_) {
        if (!token.anyByte && !token.repeatLazily) {
            required_.set(token.byte);
        }
    }
}

PhrasePattern PhrasePattern::compile(std::string_view pattern) {
    std::vector<Token> tokens;
    for (const char c : pattern) {
        // A "-" with nothing to repeat is an ordinary byte: at the start of the pattern, or after
        // a token that already repeats. "a--" is thus a repeated "a" followed by a literal "-".
        const bool repeatsPrevious = c == '-' && !tokens.empty() && !tokens.back().repeatLazily;
        if (repeatsPrevious) {
            tokens.back().repeatLazily = true;
        } else {
            tokens.push_back({static_cast<unsigned char>(c), c == '.', false});
        }
    }
    return PhrasePattern(std::move(tokens));
}

PhrasePattern PhrasePattern::literal(std::string_view text) {
    std::vector<Token> tokens;
    for (const char c : text) {
        tokens.push_back({static_cast<unsigned char>(c), false, false});
    }
    return PhrasePattern(std::move(tokens));
}

bool PhrasePattern::tokenMatches(const Token& token, std::string_view text, std::size_t at) const {
    // The bound comes first because matchAt may ask about the position just past the end. The cast
    // matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise compare as a
    // negative number and never match.
    return at < text.size() &&
           (token.anyByte || static_cast<unsigned char>(text[at]) == token.byte);
}

// Returns the position just past the match. Each repeated token recurses for the rest of the
// pattern, so its loop ends only by returning. With "half-time" on "halftime", "t" fails at 3, the
// "f" is taken, and "time" then matches from 4 to give 8. A repeated token at the very end takes
// nothing.
std::optional<std::size_t> PhrasePattern::matchAt(std::string_view text, std::size_t token,
                                                  std::size_t at) const {
    for (; token < tokens_.size(); ++token, ++at) {
        const Token& current = tokens_[token];
        if (current.repeatLazily) {
            // As few repetitions as possible: try the rest first, then take one more.
            for (;; ++at) {
                if (auto end = matchAt(text, token + 1, at)) {
                    return end;
                }
                if (!tokenMatches(current, text, at)) {
                    return std::nullopt;
                }
            }
        }
        if (!tokenMatches(current, text, at)) {
            return std::nullopt;
        }
    }
    return at;
}

std::optional<PhrasePattern::Match> PhrasePattern::findFrom(std::string_view text,
                                                            std::size_t from) const {
    while (from <= text.size()) {
        const std::size_t begin = text.find(prefix_, from);
        if (begin == std::string_view::npos) {
            return std::nullopt;
        }
        const std::size_t afterPrefix = begin + prefix_.size();
        // A match must consume something, or a search could stand still forever.
        if (auto end = matchAt(text, prefix_.size(), afterPrefix); end && *end > begin) {
            return Match{begin, *end};
        }
        // One byte on, not past the prefix, because the next candidate may overlap this one:
        // "aab-c" fails at 0 in "aaac" but matches at 1.
        from = begin + 1;
    }
    return std::nullopt;
}

// The text stays untouched until the last match is found, as the positions refer to it.
// Replacements are not searched again: "a" to "aa" turns "aba" into "aabaa" and stops.
bool PhrasePattern::replaceAll(std::string& text, std::string_view replacement) const {
    auto match = findFrom(text, 0);
    if (!match) {
        return false;
    }
    std::string result;
    result.reserve(text.size() + replacement.size());
    std::size_t copied = 0;
    while (match) {
        result.append(text, copied, match->begin - copied);
        result.append(replacement);
        copied = match->end;
        match = findFrom(text, copied);
    }
    result.append(text, copied);
    text = std::move(result);
    return true;
}

} // namespace velmora::i18n
