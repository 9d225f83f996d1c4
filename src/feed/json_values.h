#pragma once

#include "feed/document_body.h"

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

// Typed reads of single JSON values. A number is taken when it is a whole number that fits an
// int, so 3 and 3.0 read alike and 3.5 or 1e12 count as the wrong type.
namespace velmora::feed {

std::optional<int> intValue(simdjson::dom::element value);
std::optional<std::string_view> textValue(simdjson::dom::element value);

// One document as a whole: parses `body` into `parser`, or says why it cannot be read.
struct ParsedDocument {
    simdjson::dom::element root;
    std::string problem; // empty when parsed
};
ParsedDocument parseDocument(simdjson::dom::parser& parser, DocumentBody body);

// Counts the elements of a document that could not be used, with the first reason, for the
// one log line a document gets.
class SkipCount {
public:
    void skip(std::string_view what, std::string_view why);
    int count() const { return count_; }
    // "fixtures 2, standings rows 1 (first: fixture 7: date is not a date)" or empty.
    std::string summary() const;

private:
    struct Kind {
        std::string what;
        int count;
    };
    std::vector<Kind> kinds_;
    std::string first_;
    int count_ = 0;
};

} // namespace velmora::feed
