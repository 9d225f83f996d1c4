// SPDX-License-Identifier: MIT
#include "feed/date_texts.h"

#include "feed/local_time.h"

namespace velmora::feed {
namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

void appendDigits(std::string& text, std::size_t count, int value) {
    const std::size_t at = text.size();
    text.resize(at + count);
    putDigits(text, at, count, value);
}

} // namespace

const std::string& DateTexts::weekday(int index) {
    // `at` throws for an index outside 0 to 6, so a bad tm_wday fails here instead of reading past
    // the table.
    auto& name = weekdays_.at(static_cast<std::size_t>(index));
    if (!name) {
        name = traductor_.traducir(language_, kWeekdays.at(static_cast<std::size_t>(index)));
    }
    return *name;
}

const std::string& DateTexts::month(int index) {
    auto& name = months_.at(static_cast<std::size_t>(index));
    if (!name) {
        name = traductor_.traducir(language_, kMonths.at(static_cast<std::size_t>(index)));
    }
    return *name;
}

std::string_view DateTexts::formattedDate(const std::tm& local) {
    const std::string& day = weekday(local.tm_wday);
    const std::string& name = month(local.tm_mon);
    formatted_.assign(day).append(" ");
    appendDigits(formatted_, 2, local.tm_mday);
    formatted_.append(", ").append(name).append(" ");
    appendDigits(formatted_, 4, local.tm_year + 1900);
    return formatted_;
}

const std::string& DateTexts::detailDate(const std::tm& local) {
    // Months run 0 to 11 and days 1 to 31, so they fit below 16 and 32 and no two dates share a
    // key: 9 March 2024 gives (124 * 16 + 2) * 32 + 9 = 63561.
    const int key = (local.tm_year * 16 + local.tm_mon) * 32 + local.tm_mday;
    // Matches come mostly day by day, so the day before is the likeliest.
    if (last_ && last_->first == key) {
        return last_->second;
    }
    auto it = details_.find(key);
    if (it == details_.end()) {
        std::string text(" ");
        appendDigits(text, 2, local.tm_mday);
        text.append(" ").append(month(local.tm_mon)).append(" ");
        appendDigits(text, 4, local.tm_year + 1900);
        it = details_.emplace(key, std::move(text)).first;
    }
    last_ = &*it;
    return it->second;
}

} // namespace velmora::feed
