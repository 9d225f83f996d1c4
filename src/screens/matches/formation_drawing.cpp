// SPDX-License-Identifier: MIT
#include "screens/matches/formation_drawing.h"

#include "screens/matches/fitted_name.h"
#include "screens/matches/lineup.h"
#include "screens/matches/lookups/team_pictures.h"
#include "text/image_names.h"

namespace velmora::matches {
namespace {

constexpr double kCentre = platform::Canvas::kWidth / 2;
constexpr double kGoalkeeperY = 145;
constexpr double kShirtScale = 0.7;
// The formation label sits in the strip above the goal line, left of the goal, where no pitch
// line runs: from the pitch's left edge, and its centre below the pitch's top edge.
constexpr double kFormationInset = 30;
constexpr double kFormationBelowTop = 17;
constexpr double kShirtHeight = 100;
constexpr const char* kNoShirt = "images/shirts/noLineup.png";
constexpr double kNameSize = 21;
constexpr double kSmallestNameSize = 14;
constexpr int kNameLines = 2;
// The widest a name may wrap at, and the least room between two names of a line.
constexpr double kNameWrap = 170;
constexpr double kNameGap = 8;
// Between the pitch's on-screen edges and the names.
constexpr double kNameInset = 6;

using platform::TextAlign;

// A shirt with the player's name under it, the name fitted to a box `nameWidth` wide; returns
// the centre of the name.
double jugador(Painter& d, platform::Group* g, const std::string& shirtFile,
               const std::string& nombre, double x, double y, double nameWidth) {
    auto shirt = d.imagen(g, shirtFile, x, y, {}, kNoShirt);
    double height = kShirtHeight;
    if (shirt) {
        shirt->setScale(kShirtScale, kShirtScale);
        height = shirt->height();
    }
    // The name hangs under the picture's natural height, not its drawn one.
    const double nameCentre = y + height / 2 + 5;
    platform::TextStyle look{"Helvetica", kNameSize, nameWidth, TextAlign::Center,
                             color(style::kWhite)};
    FittedName fitted = fitName(nombre, look, nameWidth, kNameLines, kSmallestNameSize);
    look.size = fitted.size;
    d.caption(g, std::move(fitted.text), x, nameCentre, look);
    return nameCentre;
}

std::vector<double> nameBoxWidths(const std::vector<double>& centres, const Pitch& pitch) {
    return matches::nameWidths(
        centres, {pitch.left + kNameInset, pitch.right - kNameInset, kNameWrap, kNameGap});
}

} // namespace

void noLineupNotice(Painter& d, platform::Group* group, double y) {
    d.caption(group, d.tr("Las formaciones de los equipos aún no estan disponibles"), kCentre, y,
              {"Helvetica", 25, 450, TextAlign::Center, color(style::kWhite)});
}

bool drawFormation(Painter& d, platform::Group* g, const std::optional<std::string_view>& caption,
                   const std::string& equipo, bool local, const Pitch& pitch) {
    const auto lineup = caption ? readLineup(*caption) : std::nullopt;
    if (!lineup) {
        noLineupNotice(d, g, pitch.top + 330);
        return false;
    }
    // White like the lines and the names: the blue of the rest of the view is lost on the green.
    d.caption(g, formationText(*lineup), kCentre - pitch.width / 2 + kFormationInset,
              pitch.top + kFormationBelowTop,
              {"Helvetica-Bold", 24, 0, TextAlign::Left, color(style::kWhite)}, kLeft);

    const double goalkeeperNameY =
        jugador(d, g, "images/shirts/Fportero.png", lineup->goalkeeper, kCentre, kGoalkeeperY,
                nameBoxWidths({kCentre}, pitch).front());
    // Outfield shirts always come from the shirts folder, whatever the crest folder is.
    const std::string shirtFile =
        picturePath("shirts/F", text::replaceCharsImage1(equipo), kNoShirt,
                    [&d](const std::string& file) { return d.canLoad(file); });

    const auto kinds = lineKinds(*lineup);
    std::vector<double> lastNameY(kinds.size(), 0);
    for (std::size_t l = 0; l < kinds.size(); ++l) {
        const int ref = referenceLine(*lineup, l);
        const double referenceY =
            ref < 0 ? goalkeeperNameY : lastNameY[static_cast<std::size_t>(ref)];
        const auto& names = lineup->lines[l];
        const int n = static_cast<int>(names.size());
        // An empty line still takes its room, so the lines after it keep their places.
        lastNameY[l] = referenceY + offsetY(*lineup, l, 1, local) + kShirtHeight / 2 + 5;
        std::vector<double> xs;
        for (int i = 1; i <= n; ++i) {
            xs.push_back(centreX(kinds[l], n, i, pitch.width));
        }
        const std::vector<double> widths = nameBoxWidths(xs, pitch);
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            lastNameY[l] = jugador(d, g, shirtFile, names[k], xs[k],
                                   referenceY + offsetY(*lineup, l, i, local), widths[k]);
        }
    }
    return true;
}

} // namespace velmora::matches
