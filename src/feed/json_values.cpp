#include "feed/json_values.h"

#include <cmath>
#include <limits>

namespace velmora::feed {

std::optional<int> intValue(simdjson::dom::element value) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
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
    case simdjson::dom::element_type::DOUBLE: {
        const double d = value.get_double().value_unsafe();
        if (std::trunc(d) == d && d >= lo && d <= hi) {
            return static_cast<int>(d);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> textValue(simdjson::dom::element value) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return text;
}

ParsedDocument parseDocument(simdjson::dom::parser& parser, DocumentBody body) {
    ParsedDocument parsed;
    const auto error = parser
                           .parse(body.text().data(), body.text().size(),
                                  body.padding() < simdjson::SIMDJSON_PADDING)
                           .get(parsed.root);
    if (error != simdjson::SUCCESS) {
        parsed.problem = std::string("not valid JSON: ") + simdjson::error_message(error);
    }
    return parsed;
}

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

} // namespace velmora::feed
