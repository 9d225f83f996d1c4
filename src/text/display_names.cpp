// SPDX-License-Identifier: MIT
#include "text/display_names.h"

#include "text/ascii_case.h"
#include "text/replace_all.h"

#include <array>

namespace velmora::text {
namespace {

// The small accented vowels and "ñ" become capitals in every display form.
constexpr std::array<Replacement, 6> kCapitalVowels{{
    {"á", "Á"},
    {"é", "É"},
    {"í", "Í"},
    {"ó", "Ó"},
    {"ú", "Ú"},
    {"ñ", "Ñ"},
}};

constexpr std::array<Replacement, 3> kCapitalLetters{{
    {"ø", "Ø"},
    {"ö", "Ö"},
    {"ș", "Ș"},
}};

constexpr std::array<Replacement, 3> kPlainSAndSmallStroke{{
    {"Ș", "s"},
    {"ș", "s"},
    {"Ø", "ø"},
}};

} // namespace

std::string replaceCharsA(std::string_view name) {
    std::string result = replaceCharsD(name);
    // Done before the upper-casing, as the pattern is in small letters: "zpor" becomes "por" and
    // then "POR".
    replaceAll(result, kZporFix.from, kZporFix.to);
    return toUpperAscii(result);
}

std::string replaceCharsB(std::string_view name) {
    // The plain "s" from the table ends as "S", while "ø" is not ASCII and stays small.
    return toUpperAscii(replaceCharsC(name));
}

std::string replaceCharsC(std::string_view name) {
    std::string result(name);
    applyReplacements(result, kPlainSAndSmallStroke);
    applyReplacements(result, kCapitalVowels);
    return result;
}

std::string replaceCharsD(std::string_view name) {
    std::string result(name);
    applyReplacements(result, kCapitalLetters);
    applyReplacements(result, kCapitalVowels);
    return result;
}

} // namespace velmora::text
