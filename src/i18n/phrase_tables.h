// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace velmora::i18n {

// One entry of a phrase table: a search text (a pattern for substring rules, the whole text for
// whole-text rows) and what takes its place.
struct PhrasePair {
    std::string_view from;
    std::string_view to;
};

// Spanish base texts into English; applied in this order.
std::span<const PhrasePair> englishSubstringRules();
std::span<const PhrasePair> englishWholeTextRows();

// English base texts into Spanish. The league label rule sits between the second and the third
// of these rules and is added by the translator, since the label is a build setting.
std::span<const PhrasePair> spanishSubstringRulesBeforeLeague();
std::span<const PhrasePair> spanishSubstringRulesAfterLeague();
std::span<const PhrasePair> spanishWholeTextRows();

inline constexpr std::string_view kSpanishLeagueName = "Liga Premier de Inglaterra";

} // namespace velmora::i18n
