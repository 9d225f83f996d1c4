// SPDX-License-Identifier: MIT
#pragma once

#include "feed/document_body.h"

#include <cstddef>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

// Typed reads of single JSON values. A number is taken when it is a whole number that fits an
// int, written as a number or as the text of one, so 3, 3.0 and "3" read alike and 3.5, 1e12
// or "x" have no value. A text longer than its limit is cut at a UTF-8 character boundary, so
// that no feed text can make a screen measure or draw without end.
namespace velmora::feed {

constexpr std::size_t kNameLimit = 200;  // team, player and club names
constexpr std::size_t kTextLimit = 4096; // every other text

// Counts the elements of a document that could not be used, with the first reason, and the
// texts cut to their limit, for the log lines a document gets.
class SkipCount {
public:
    void skip(std::string_view what, std::string_view why);
    int count() const { return count_; }
    // "fixtures 2, standings rows 1 (first: fixture 7: date is not a date)" or empty.
    std::string summary() const;

    // A text of `size` bytes was cut to its limit.
    void cut(std::size_t size);
    // "2 texts cut to their limit (the longest had 1048576 bytes)" or empty.
    std::string cutSummary() const;

private:
    struct Kind {
        std::string what;
        int count;
    };
    std::vector<Kind> kinds_;
    std::string first_;
    int count_ = 0;
    int cuts_ = 0;
    std::size_t longestCut_ = 0;
};

std::optional<int> intValue(simdjson::dom::element value);
// A text, cut to `limit` bytes; `cuts` counts the cut.
std::optional<std::string_view> textValue(simdjson::dom::element value, std::size_t limit,
                                          SkipCount& cuts);
// The same cut, for a second read of a text whose cut another read counts.
std::optional<std::string_view> textValue(simdjson::dom::element value, std::size_t limit);

// The same reads of an On-Demand value, which the value's own read consumes.
std::optional<int> intValue(simdjson::ondemand::value value);
std::optional<std::string_view> textValue(simdjson::ondemand::value value, std::size_t limit,
                                          SkipCount& cuts);

// One document as a whole: parses `body` into `document` with `parser`, or says why it cannot
// be read. A number too large for the parser to hold does not sink the document: it reads as
// out of range wherever it stands.
//
// A small document leaves the parser's buffers for the next one: the app itself outweighs them,
// and sizing them again would cost every document time. A large one is where the chain's
// memory peaks, with its body, its parse and the records built from it: its taken body is
// parsed without its layout, the last document's buffers given back first, and the parser's
// index of the document's structure (four bytes a token) goes once the document is parsed.
constexpr std::size_t kLargeDocument = std::size_t{8} << 20;
// Whether `body` is a large document, also once its layout went.
bool isLargeDocument(const DocumentBody& body);
// Readies `body` for `parseDocument` (which does it itself otherwise), for a caller that reads
// the text first: a large taken body loses its layout, the last document's buffers given back
// first.
void prepareDocument(simdjson::dom::parser& parser, simdjson::dom::document& document,
                     DocumentBody& body);
struct ParsedDocument {
    simdjson::dom::element root;
    std::string problem; // empty when parsed
};
ParsedDocument parseDocument(simdjson::dom::parser& parser, simdjson::dom::document& document,
                             DocumentBody body);

} // namespace velmora::feed
