// SPDX-License-Identifier: MIT
#include "feed/local_time.h"

#include "text/fixed_digits.h"

#include <array>

namespace velmora::feed {
namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, since it indexes the array; parseKickoffUtc tests the month before it
// calls this.
int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(int y, int m, int d) {
    // January and February count as months of the year before, so a leap day falls at the end of
    // its year. For 2024-03-01, era is 5, yoe 24, doy 0 and doe 8766, which gives 730485 + 8766 -
    // 719468 = 19783 days.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

std::tm cLocalTime(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The numbers of a "YYYY-MM-DD" and an "HH:MM:SS" text, not checked for being a real date or
// time; nothing when either text has any other shape.
struct CalendarFields {
    int year, month, day, hour, minute, second;
};

std::optional<CalendarFields> readDateAndTime(std::string_view date, std::string_view time) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 8 ||
        time[2] != ':' || time[5] != ':') {
        return std::nullopt;
    }
    const auto year = text::fixedDigits(date, 0, 4);
    const auto month = text::fixedDigits(date, 5, 2);
    const auto day = text::fixedDigits(date, 8, 2);
    const auto hour = text::fixedDigits(time, 0, 2);
    const auto minute = text::fixedDigits(time, 3, 2);
    const auto second = text::fixedDigits(time, 6, 2);
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    return CalendarFields{*year, *month, *day, *hour, *minute, *second};
}

} // namespace

// Every fixture of a download is read through here, so its digit reads are inlined into it.
[[gnu::flatten]] std::optional<std::int64_t> parseKickoffUtc(std::string_view date) {
    if (date.size() < 19) {
        return std::nullopt;
    }
    const auto f = readDateAndTime(date.substr(0, 10), date.substr(11, 8));
    if (!f || f->month < 1 || f->month > 12 || f->day < 1 ||
        f->day > daysInMonth(f->year, f->month) || f->hour > 23 || f->minute > 59 ||
        f->second > 59) {
        return std::nullopt;
    }
    return daysFromCivil(f->year, f->month, f->day) * 86400 + f->hour * 3600 + f->minute * 60 +
           f->second;
}

LocalZone::LocalZone(Convert convert)
    : convert_(convert ? std::move(convert) : Convert(cLocalTime)) {}

const std::tm& LocalZone::at(std::int64_t epochSeconds) {
    if (last_ && last_->first == epochSeconds) {
        return last_->second;
    }
    auto it = held_.find(epochSeconds);
    if (it == held_.end()) {
        it = held_.emplace(epochSeconds, convert_(epochSeconds)).first;
    }
    last_ = &*it;
    return it->second;
}

std::string dateText(const std::tm& local) {
    std::string text = "0000-00-00";
    putDigits(text, 0, 4, local.tm_year + 1900);
    putDigits(text, 5, 2, local.tm_mon + 1);
    putDigits(text, 8, 2, local.tm_mday);
    return text;
}

std::string timeText(const std::tm& local) {
    std::string text = "00:00:00";
    putDigits(text, 0, 2, local.tm_hour);
    putDigits(text, 3, 2, local.tm_min);
    putDigits(text, 6, 2, local.tm_sec);
    return text;
}

// Fills from the right, so higher digits that do not fit are dropped and 7 in two places becomes
// "07". The text must already reach `at + count`.
void putDigits(std::string& text, std::size_t at, std::size_t count, int value) {
    for (std::size_t i = at + count; i > at; --i) {
        text[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace velmora::feed
