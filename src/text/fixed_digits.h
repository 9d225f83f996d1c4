#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora::text {

// The number written by the `count` characters of `text` from `at`, which must all be decimal
// digits: the fixed-width fields of the feed's date and time texts. Nothing when the text is too
// short or any of them is not a digit.
std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t count);

} // namespace velmora::text
