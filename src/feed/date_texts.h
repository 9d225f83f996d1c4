// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/traductor.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora::feed {

// The day header and detail date texts, with the English weekday and month names (as the
// POSIX C locale writes them) passed through the translator in the download language. Each
// name is translated once per download.
class DateTexts {
public:
    DateTexts(const i18n::Traductor& traductor, std::string language)
        : traductor_(traductor), language_(std::move(language)) {}
    DateTexts(const DateTexts&) = delete;
    DateTexts& operator=(const DateTexts&) = delete;

    // "Weekday DD, Month YYYY", a view of a text the next call writes over: the day list copies
    // it, and a day is seen once a document, so it is not kept.
    std::string_view formattedDate(const std::tm& local);
    // " DD Month YYYY", the leading space included; built once per local date.
    const std::string& detailDate(const std::tm& local);

private:
    const std::string& weekday(int index);
    const std::string& month(int index);

    const i18n::Traductor& traductor_;
    std::string language_;
    std::array<std::optional<std::string>, 7> weekdays_;
    std::array<std::optional<std::string>, 12> months_;
    // By year, month and day of the month, packed in one number.
    std::unordered_map<int, std::string> details_;
    std::string formatted_;
    // Elements of the map keep their place when it grows.
    const std::pair<const int, std::string>* last_ = nullptr;
};

} // namespace velmora::feed
