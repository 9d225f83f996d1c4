#include "screens/matches/formation_drawing.h"

#include "screens/matches/lineup.h"
#include "screens/matches/lookups/team_pictures.h"
#include "text/image_names.h"

namespace velmora::matches {
namespace {

constexpr double kCentre = platform::Canvas::kWidth / 2;
constexpr double kGoalkeeperY = 145;
constexpr double kShirtScale = 0.7;
constexpr double kFormationLeft = 112;
constexpr double kShirtHeight = 100;
constexpr const char* kNoShirt = "images/shirts/noLineup.png";

using platform::TextAlign;

// A shirt with the player's name under it; returns the centre of the name.
double jugador(Painter& d, platform::Group* g, const std::string& shirtFile,
               const std::string& nombre, double x, double y) {
    auto shirt = d.imagen(g, shirtFile, x, y, {}, kNoShirt);
    double height = kShirtHeight;
    if (shirt) {
        shirt->setScale(kShirtScale, kShirtScale);
        height = shirt->height();
    }
    // The name hangs under the picture's natural height, not its drawn one.
    const double nameCentre = y + height / 2 + 5;
    d.caption(g, nombre, x, nameCentre,
              {"Helvetica", 21, 170, TextAlign::Center, color(style::kWhite)});
    return nameCentre;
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
    d.caption(g, formationText(*lineup), kFormationLeft, pitch.top + 30,
              {"Helvetica", 24, 0, TextAlign::Left, color(style::kLightBlue)}, kLeft);

    const double goalkeeperNameY =
        jugador(d, g, "images/shirts/Fportero.png", lineup->goalkeeper, kCentre, kGoalkeeperY);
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
        for (int i = 1; i <= n; ++i) {
            lastNameY[l] = jugador(d, g, shirtFile, names[static_cast<std::size_t>(i - 1)],
                                   centreX(kinds[l], n, i, pitch.width),
                                   referenceY + offsetY(*lineup, l, i, local));
        }
    }
    return true;
}

} // namespace velmora::matches
