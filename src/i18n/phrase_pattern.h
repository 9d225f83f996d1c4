// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::i18n {

// A one-word summary of the bytes a text contains (each byte sets bit byte % 64), so a rule
// that needs a byte the text surely lacks is skipped without scanning. Collisions only cost a
// needless scan, never a missed match.
struct ByteSet {
    std::uint64_t bits = 0;

    void set(unsigned char byte) { bits |= std::uint64_t{1} << (byte % 64); }
    bool containsAll(const ByteSet& required) const { return (required.bits & ~bits) == 0; }
};

ByteSet bytesOf(std::string_view text);

// A search text of the phrase tables. Two characters keep their pattern meaning: "." matches
// any single byte, and "-" after a character means zero or more of it, as few as possible.
// Everything else matches itself, byte for byte and case-sensitively.
class PhrasePattern {
public:
    static PhrasePattern compile(std::string_view pattern);
    // A search text taken as it stands, for texts that come from the settings.
    static PhrasePattern literal(std::string_view text);

    bool mayOccurIn(const ByteSet& present) const { return present.containsAll(required_); }

    // Replaces every match, scanned left to right without overlap. Returns whether any was found.
    bool replaceAll(std::string& text, std::string_view replacement) const;

private:
    struct Token {
        unsigned char byte = 0;
        bool anyByte = false;
        bool repeatLazily = false;
    };
    struct Match {
        std::size_t begin;
        std::size_t end;
    };

    explicit PhrasePattern(std::vector<Token> tokens);

    std::optional<Match> findFrom(std::string_view text, std::size_t from) const;
    std::optional<std::size_t> matchAt(std::string_view text, std::size_t token,
                                       std::size_t at) const;
    bool tokenMatches(const Token& token, std::string_view text, std::size_t at) const;

    std::vector<Token> tokens_;
    // The literal bytes every match starts with; found with a plain substring search.
    std::string prefix_;
    ByteSet required_;
};

} // namespace velmora::i18n
