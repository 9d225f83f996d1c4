// SPDX-License-Identifier: MIT
#pragma once

// Reads the generated documents with the app's JSON library, as the app will.

#include <filesystem>
#include <memory>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace velmora::feedtest {

// One parsed document; the parser owns the memory the elements point into.
struct Document {
    std::unique_ptr<simdjson::dom::parser> parser = std::make_unique<simdjson::dom::parser>();
    simdjson::dom::element root;
};

Document loadDocument(const std::filesystem::path& file);

bool hasKey(simdjson::dom::object object, std::string_view key);
std::string text(simdjson::dom::object object, std::string_view key);
std::int64_t number(simdjson::dom::object object, std::string_view key);

// "YYYY-MM-DD" of a fixture's date text.
inline std::string dayPart(const std::string& date) {
    return date.substr(0, 10);
}

std::string upperAscii(std::string text);

} // namespace velmora::feedtest
