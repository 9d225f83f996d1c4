#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::i18n {

// The bytes a text contains, so a rule that needs a byte the text lacks is skipped unscanned.
using ByteSet = std::bitset<256>;

ByteSet bytesOf(std::string_view text);

// A search text of the phrase tables. Two characters keep their pattern meaning: "." matches
// any single byte, and "-" after a character means zero or more of it, as few as possible.
// Everything else matches itself, byte for byte and case-sensitively.
class TraductorPattern {
public:
    static TraductorPattern compile(std::string_view pattern);
    // A search text taken as it stands, for texts that come from the settings.
    static TraductorPattern literal(std::string_view text);

    bool mayOccurIn(const ByteSet& present) const { return (required_ & present) == required_; }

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

    explicit TraductorPattern(std::vector<Token> tokens);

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
