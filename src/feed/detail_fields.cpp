// SPDX-License-Identifier: MIT
#include "feed/detail_fields.h"

namespace velmora::feed {
namespace {

using simdjson::SUCCESS;
using simdjson::ondemand::value;

std::optional<std::string_view>* slotFor(DetailFixtureFields& f, std::string_view key) {
    if (key == "stadium") {
        return &f.stadium;
    }
    if (key == "tv") {
        return &f.tv;
    }
    if (key == "localSquad") {
        return &f.localSquad;
    }
    if (key == "visitorSquad") {
        return &f.visitorSquad;
    }
    return nullptr;
}

} // namespace

bool readDetailFixture(value fixture, DetailFixtureFields& fields, std::string& problem,
                       SkipCount& notes) {
    fields = {};
    simdjson::ondemand::object object;
    if (fixture.get_object().get(object) != SUCCESS) {
        problem = "not an object";
        return false;
    }
    for (auto field : object) {
        std::string_view key;
        value v;
        if (field.unescaped_key().get(key) != SUCCESS || field.value().get(v) != SUCCESS) {
            problem = "not an object";
            return false;
        }
        std::optional<std::string_view>* slot = slotFor(fields, key);
        bool null = false;
        if (!slot || (v.is_null().get(null) == SUCCESS && null)) {
            continue;
        }
        *slot = textValue(v, kTextLimit, notes);
        if (!*slot) {
            problem = "\"" + std::string(key) + "\" is not a text";
            return false;
        }
    }
    return true;
}

} // namespace velmora::feed
