// SPDX-License-Identifier: MIT
#include "tools/assets/team_names.h"

#include "text/ascii_case.h"
#include "text/display_names.h"
#include "text/image_names.h"
#include "text/replace_all.h"

#include <algorithm>
#include <array>

namespace velmora::assets {
namespace {

using text::ImageNameForm;

// The forms in which a team name reaches the screens.
std::vector<std::string> heldForms(std::string_view name) {
    std::string matchForm(name);
    // Done before the ASCII upper-casing, which deals with unaccented letters.
    text::replaceAll(matchForm, "ú", "Ú");
    std::string scorerForm(name);
    // The leading space limits this to a suffix or inner word: "Liverpool FC" loses it, "FC Porto"
    // does not.
    text::replaceAll(scorerForm, " FC", "");
    return {
        std::string(name),         text::toUpperAscii(matchForm),
        text::toLowerAscii(name),  text::toLowerAscii(scorerForm),
        text::replaceCharsA(name),
    };
}

// The scorers list cleans a club name before its image-name form.
std::string scorersListForm(std::string club) {
    static constexpr std::array<text::Replacement, 4> kSteps{{
        {" ", "-"},
        {"ü", "u"},
        {"ö", "o"},
        {"&", "y"},
    }};
    text::applyReplacements(club, kSteps);
    return text::replaceCharsImage2(club);
}

} // namespace

std::vector<std::string> teamImageNames(std::string_view teamName) {
    std::vector<std::string> names;
    for (const std::string& held : heldForms(teamName)) {
        for (const ImageNameForm form :
             {ImageNameForm::Form1, ImageNameForm::Form2, ImageNameForm::Form3}) {
            // Five held forms with four conversions each give at most 20 candidates.
            names.push_back(text::replaceCharsImage(form, held));
        }
        names.push_back(scorersListForm(held));
    }
    std::erase_if(names, [](const std::string& n) { return !text::isSafeImageName(n); });
    // std::unique drops only adjacent repeats, so sorting comes first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace velmora::assets
