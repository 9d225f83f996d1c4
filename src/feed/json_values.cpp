// SPDX-License-Identifier: MIT
#include "feed/json_values.h"

#include "feed/huge_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora::feed {
namespace {

// The range is tested before the cast, because converting a double that does not fit an int is
// undefined. A NaN fails the first comparison, and so does 3.5, whose truncation is 3.
std::optional<int> wholeInt(double d) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::trunc(d) == d && d >= lo && d <= hi) {
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// "2", "-3" or "2.0"; spaces, signs other than a leading minus, or any other text are no number.
std::optional<int> numericText(std::string_view text) {
    double d = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, d);
    // The number has to use up the whole text: "3x" parses as 3 but stops one character early, so
    // it has no value.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return wholeInt(d);
}

// The longest start of `text` of at most `limit` bytes that ends between two characters.
std::string_view cutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    // `text[end]` is the first byte left out. With a limit of 4, "abcé" (five bytes) has the
    // second byte of "é" there, so the end steps back to 3 and "abc" is kept.
    std::size_t end = limit;
    // A continuation byte (10xxxxxx) is never the first byte of a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// `whole` cut to `limit`, a cut counted in `cuts`.
std::string_view cutCounted(std::string_view whole, std::size_t limit, SkipCount& cuts) {
    const std::string_view text = cutText(whole, limit);
    if (text.size() < whole.size()) {
        cuts.cut(whole.size());
    }
    return text;
}

} // namespace

std::optional<int> intValue(simdjson::dom::element value) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // The type is settled by the switch, which is what allows the unchecked reads in the cases
    // below.
    switch (value.type()) {
    case simdjson::dom::element_type::INT64: {
        const std::int64_t n = value.get_int64().value_unsafe();
        return n >= lo && n <= hi ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    case simdjson::dom::element_type::UINT64: {
        const std::uint64_t n = value.get_uint64().value_unsafe();
        return n <= static_cast<std::uint64_t>(hi) ? std::optional<int>(static_cast<int>(n))
                                                   : std::nullopt;
    }
    case simdjson::dom::element_type::DOUBLE:
        return wholeInt(value.get_double().value_unsafe());
    case simdjson::dom::element_type::STRING:
        return numericText(value.get_string().value_unsafe());
    default:
        return std::nullopt;
    }
}

std::optional<int> intValue(simdjson::ondemand::value value) {
    constexpr auto hi = std::numeric_limits<int>::max();
    simdjson::ondemand::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    if (type == simdjson::ondemand::json_type::string) {
        std::string_view text;
        return value.get_string().get(text) == simdjson::SUCCESS ? numericText(text) : std::nullopt;
    }
    simdjson::ondemand::number number;
    if (type != simdjson::ondemand::json_type::number ||
        value.get_number().get(number) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    switch (number.get_number_type()) {
    case simdjson::ondemand::number_type::signed_integer: {
        const std::int64_t n = number.get_int64();
        return n >= std::numeric_limits<int>::min() && n <= hi
                   ? std::optional<int>(static_cast<int>(n))
                   : std::nullopt;
    }
    case simdjson::ondemand::number_type::unsigned_integer: {
        const std::uint64_t n = number.get_uint64();
        return n <= static_cast<std::uint64_t>(hi) ? std::optional<int>(static_cast<int>(n))
                                                   : std::nullopt;
    }
    case simdjson::ondemand::number_type::floating_point_number:
        return wholeInt(number.get_double());
    }
    return std::nullopt;
}

std::optional<std::string_view> textValue(simdjson::ondemand::value value, std::size_t limit,
                                          SkipCount& cuts) {
    std::string_view whole;
    if (value.get_string().get(whole) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return cutCounted(whole, limit, cuts);
}

std::optional<std::string_view> textValue(simdjson::dom::element value, std::size_t limit) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return cutText(text, limit);
}

std::optional<std::string_view> textValue(simdjson::dom::element value, std::size_t limit,
                                          SkipCount& cuts) {
    std::string_view whole;
    if (value.get_string().get(whole) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return cutCounted(whole, limit, cuts);
}

bool isLargeDocument(const DocumentBody& body) {
    return body.layoutDropped() || body.text().size() >= kLargeDocument;
}

void prepareDocument(simdjson::dom::parser& parser, simdjson::dom::document& document,
                     DocumentBody& body) {
    if (isLargeDocument(body) && body.isTaken() && !body.layoutDropped()) {
        // The last document's buffers go first, so that the copy without layout is not made
        // beside them.
        document = simdjson::dom::document();
        parser = simdjson::dom::parser();
        body.dropLayout();
    }
}

ParsedDocument parseDocument(simdjson::dom::parser& parser, simdjson::dom::document& document,
                             DocumentBody body) {
    prepareDocument(parser, document, body);
    const bool large = isLargeDocument(body);
    ParsedDocument parsed;
    auto error = parser
                     .parse_into_document(document, body.text().data(), body.text().size(),
                                          body.padding() < simdjson::SIMDJSON_PADDING)
                     .get(parsed.root);
    if (error == simdjson::NUMBER_ERROR) {
        if (const auto held = withHugeNumbersCapped(body.text())) {
            const auto retried =
                parser.parse_into_document(document, held->data(), held->size()).get(parsed.root);
            if (retried == simdjson::SUCCESS) {
                error = retried;
            }
        }
    }
    // The parsed document holds its own copy of every value.
    body.doneWith();
    if (large) {
        // Its structural index is read only while parsing; the document stands on its own.
        parser = simdjson::dom::parser();
    }
    if (error != simdjson::SUCCESS) {
        parsed.problem = std::string("not valid JSON: ") + simdjson::error_message(error);
    }
    return parsed;
}

// Only the first reason is kept, however many elements are skipped. Kinds stay in the order they
// first came up, which is the order `summary` lists them in.
void SkipCount::skip(std::string_view what, std::string_view why) {
    if (count_++ == 0) {
        first_ = why;
    }
    for (Kind& kind : kinds_) {
        if (kind.what == what) {
            ++kind.count;
            return;
        }
    }
    kinds_.push_back({std::string(what), 1});
}

std::string SkipCount::summary() const {
    if (count_ == 0) {
        return {};
    }
    std::string text;
    for (const Kind& kind : kinds_) {
        text += (text.empty() ? "" : ", ") + kind.what + " " + std::to_string(kind.count);
    }
    return text + " (first: " + first_ + ")";
}

// Cuts stay out of `count_`, because a cut text is still used: a document with cuts alone has an
// empty `summary`.
void SkipCount::cut(std::size_t size) {
    ++cuts_;
    longestCut_ = std::max(longestCut_, size);
}

std::string SkipCount::cutSummary() const {
    if (cuts_ == 0) {
        return {};
    }
    return std::to_string(cuts_) + (cuts_ == 1 ? " text" : " texts") +
           " cut to their limit (the longest had " + std::to_string(longestCut_) + " bytes)";
}

} // namespace velmora::feed
