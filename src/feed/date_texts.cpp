#include "feed/date_texts.h"

#include "feed/local_time.h"

namespace velmora::feed {
namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

std::string digits(std::size_t count, int value) {
    std::string text(count, '0');
    putDigits(text, 0, count, value);
    return text;
}

} // namespace

const std::string& DateTexts::weekday(int index) {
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

std::string DateTexts::formattedDate(const std::tm& local) {
    return weekday(local.tm_wday) + " " + digits(2, local.tm_mday) + ", " + month(local.tm_mon) +
           " " + digits(4, local.tm_year + 1900);
}

const std::string& DateTexts::detailDate(std::string_view fecha, const std::tm& local) {
    // Matches come mostly day by day, so the day before is the likeliest.
    if (last_ && last_->first == fecha) {
        return last_->second;
    }
    const std::string key(fecha);
    auto it = details_.find(key);
    if (it == details_.end()) {
        it = details_
                 .emplace(key, " " + digits(2, local.tm_mday) + " " + month(local.tm_mon) + " " +
                                   digits(4, local.tm_year + 1900))
                 .first;
    }
    last_ = &*it;
    return it->second;
}

} // namespace velmora::feed
