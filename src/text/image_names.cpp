// SPDX-License-Identifier: MIT
#include "text/image_names.h"

#include "text/ascii_case.h"
#include "text/replace_all.h"

#include <algorithm>
#include <array>

namespace velmora::text {
namespace {

constexpr std::array<Replacement, 5> kPlainCapitalVowels{{
    {"Á", "a"},
    {"É", "e"},
    {"Í", "i"},
    {"Ó", "o"},
    {"Ú", "u"},
}};

constexpr std::array<Replacement, 5> kPlainSmallVowels{{
    {"á", "a"},
    {"é", "e"},
    {"í", "i"},
    {"ó", "o"},
    {"ú", "u"},
}};

constexpr std::array<Replacement, 2> kHyphens{{
    {" ", "-"},
    {"'", "-"},
}};

} // namespace

std::string replaceCharsImage1(std::string_view name) {
    // The second lower-casing is for the "N" that form 2 makes out of "Ñ".
    return toLowerAscii(replaceCharsImage2(name));
}

std::string replaceCharsImage2(std::string_view name) {
    // Lower-casing first lets the "zpor" fix at the end match "ZPOR" as well.
    std::string result = toLowerAscii(name);
    applyReplacements(result, kPlainCapitalVowels);
    applyReplacements(result, kPlainSmallVowels);
    replaceAll(result, "Ñ", "N");
    replaceAll(result, "ñ", "n");
    applyReplacements(result, kHyphens);
    // Spaces are hyphens by now, so "z por" has become "z-por" and is left alone.
    replaceAll(result, kZporFix.from, kZporFix.to);
    return result;
}

std::string replaceCharsImage3(std::string_view name) {
    std::string result(name);
    applyReplacements(result, kPlainSmallVowels);
    replaceAll(result, "Ú", "u");
    applyReplacements(result, kHyphens);
    replaceAll(result, "ñ", "n");
    replaceAll(result, "Ñ", "n");
    replaceAll(result, kZporFix.from, kZporFix.to);
    return toLowerAscii(result);
}

std::string replaceCharsImage(ImageNameForm form, std::string_view name) {
    switch (form) {
    case ImageNameForm::Form1:
        return replaceCharsImage1(name);
    case ImageNameForm::Form2:
        return replaceCharsImage2(name);
    case ImageNameForm::Form3:
        return replaceCharsImage3(name);
    }
    // Reached only by a value outside the enumerators, which gets form 1.
    return replaceCharsImage1(name);
}

bool isSafeImageName(std::string_view imageName) {
    const bool hasControlByte = std::any_of(imageName.begin(), imageName.end(), [](char c) {
        // Where char is signed, the bytes of "ñ" are negative and would pass for control bytes
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !hasControlByte && imageName.find('/') == std::string_view::npos &&
           imageName.find('\\') == std::string_view::npos &&
           imageName.find("..") == std::string_view::npos;
}

} // namespace velmora::text
