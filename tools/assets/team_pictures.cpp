// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"
#include "tools/assets/shirt.h"
#include "tools/assets/team_names.h"
#include "tools/teams/teams.h"

namespace velmora::assets {
namespace {

QColor toQColor(teams::Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

Pictures teamPictures() {
    Pictures out;
    for (const teams::Team& team : teams::allTeams()) {
        const QColor body = toQColor(team.primary);
        const QColor trim = toQColor(team.secondary);
        for (const std::string& name : teamImageNames(team.name)) {
            // The colours are captured by value because painting happens after this loop's locals
            // are gone.
            out.push_back({"images/shirts/F" + QString::fromStdString(name) + ".png", kShirtSize,
                           [body, trim](QPainter& p) { paintShirt(p, body, trim); }});
        }
    }
    return out;
}

} // namespace velmora::assets
