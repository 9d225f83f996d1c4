// SPDX-License-Identifier: MIT
#include "feed/detail_fields.h"

namespace velmora::feed {
namespace {

using simdjson::SUCCESS;
using simdjson::ondemand::value;

// The place of each key read here, in `DetailFixtureFields` order.
int placeOf(std::string_view key) {
    constexpr std::string_view kKeys[] = {"stadium", "tv", "localSquad", "visitorSquad"};
    for (int place = 0; place < 4; ++place) {
        if (key == kKeys[place]) {
            return place;
        }
    }
    return -1;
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
    std::optional<std::string_view>* const slots[] = {&fields.stadium, &fields.tv,
                                                      &fields.localSquad, &fields.visitorSquad};
    // As in the download's decode, only the last value of a key that is not null counts, so a
    // wrong type is held against the key until another value takes its place.
    std::string_view wrong[4];
    for (auto field : object) {
        std::string_view key;
        value v;
        if (field.unescaped_key().get(key) != SUCCESS || field.value().get(v) != SUCCESS) {
            problem = "not an object";
            return false;
        }
        const int place = placeOf(key);
        bool null = false;
        if (place < 0 || (v.is_null().get(null) == SUCCESS && null)) {
            continue;
        }
        *slots[place] = textValue(v, kTextLimit, notes);
        wrong[place] = *slots[place] ? std::string_view() : key;
    }
    for (const std::string_view key : wrong) {
        if (!key.empty()) {
            problem = "\"" + std::string(key) + "\" is not a text";
            return false;
        }
    }
    return true;
}

} // namespace velmora::feed
