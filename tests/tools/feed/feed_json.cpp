// SPDX-License-Identifier: MIT
#include "tools/feed/feed_json.h"

namespace velmora::feedtest {

Document loadDocument(const std::filesystem::path& file) {
    Document document;
    // The parser lives on the heap, so root stays valid when the Document is moved.
    document.root = document.parser->load(file.string());
    return document;
}

bool hasKey(simdjson::dom::object object, std::string_view key) {
    return object.at_key(key).error() == simdjson::SUCCESS;
}

std::string text(simdjson::dom::object object, std::string_view key) {
    return std::string(object.at_key(key).get_string().value());
}

std::int64_t number(simdjson::dom::object object, std::string_view key) {
    return object.at_key(key).get_int64().value();
}

std::string upperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace velmora::feedtest
