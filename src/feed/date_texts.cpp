#include "feed/date_texts.h"

#include <cstdio>

namespace velmora::feed {
namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string year(const std::tm& local) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", local.tm_year + 1900);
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

std::string DateTexts::fechaFormato(const std::tm& local) {
    return weekday(local.tm_wday) + " " + twoDigits(local.tm_mday) + ", " + month(local.tm_mon) +
           " " + year(local);
}

std::string DateTexts::fechaDetalles(const std::tm& local) {
    return " " + twoDigits(local.tm_mday) + " " + month(local.tm_mon) + " " + year(local);
}

} // namespace velmora::feed
