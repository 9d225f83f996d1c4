/*
 * Prepares names for display through two replacement tables, with variants that also pass the
 * result to `toUpperAscii`. The accented letters are multi-byte in UTF-8, so the tables handle
 * them as whole strings.
 */
#include "app/text/display_names.h"

#include "app/text/ascii_case.h"
#include "app/text/replace_all.h"

#include <array>

namespace velmora::text {
namespace {

constexpr std::array<Replacement, 9> kCapitalAccents{{
    {"ø", "Ø"},
    {"ö", "Ö"},
    {"ș", "Ș"},
    {"á", "Á"},
    {"é", "É"},
    {"í", "Í"},
    {"ó", "Ó"},
    {"ú", "Ú"},
    {"ñ", "Ñ"},
}};

// No row's output is another row's input, so row order doesn't matter. Unlike the first table,
// this one turns Ø into ø.
constexpr std::array<Replacement, 9> kPlainSAndSmallStroke{{
    {"Ș", "s"},
    {"ș", "s"},
    {"Ø", "ø"},
    {"á", "Á"},
    {"é", "É"},
    {"í", "Í"},
    {"ó", "Ó"},
    {"ú", "Ú"},
    {"ñ", "Ñ"},
}};

} // namespace

// The accents are replaced first, so `kZporFix` is matched against text that already has its
// capital accents.
std::string replaceCharsA(std::string_view name) {
    std::string result = replaceCharsD(name);
    replaceAll(result, kZporFix.from, kZporFix.to);
    return toUpperAscii(result);
}

std::string replaceCharsB(std::string_view name) {
    return toUpperAscii(replaceCharsC(name));
}

std::string replaceCharsC(std::string_view name) {
    std::string result(name);
    applyReplacements(result, kPlainSAndSmallStroke);
    return result;
}

std::string replaceCharsD(std::string_view name) {
    std::string result(name);
    applyReplacements(result, kCapitalAccents);
    return result;
}

} // namespace velmora::text
