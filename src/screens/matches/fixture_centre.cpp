// SPDX-License-Identifier: MIT
#include "screens/matches/fixture_centre.h"

#include "screens/matches/list/row_centre.h"
#include "style/palette.h"

#include <cstdio>

namespace velmora::matches {
namespace {

// A fixture row is 60 units high: the score moves up and the clock sits under it, both inside.
constexpr double kLiveLift = 10;
constexpr double kClockBelowMiddle = 17;
constexpr double kClockSize = 16;

} // namespace

FixtureCentre fixtureCentre(std::string_view estado, const std::string& resultado,
                            const std::string& hora,
                            const std::function<std::string(std::string_view)>& traducir) {
    if (estado == "TBD") {
        return {traducir("Horario a definir"), true, false};
    }
    if (isInPlay(estado)) {
        return {resultado.empty() ? hora : resultado, false, true};
    }
    if (estado == "FINISHED") {
        return {resultado, false, false};
    }
    return {hora, false, false};
}

MatchRowSpeech fixtureSpeech(std::string_view home, std::string_view away, std::string_view estado,
                             const std::string& resultado, const std::string& hora,
                             const std::function<std::string(std::string_view)>& traducir) {
    feed::Partido match;
    match.write({.eq_local = home, .eq_visitante = away, .hora = hora, .estado = estado});
    int homeGoals = 0;
    int awayGoals = 0;
    if (std::sscanf(resultado.c_str(), "%d - %d", &homeGoals, &awayGoals) == 2) {
        match.resul_local = homeGoals;
        match.resul_visit = awayGoals;
    }
    return MatchRowSpeech(match, traducir, false);
}

std::shared_ptr<platform::TextNode>
drawFixtureCentre(platform::Display& display, platform::Group& row, const FixtureCentre& centre,
                  double x, double middle, platform::TextStyle style, const FixtureClock& running) {
    if (!centre.clock) {
        return display.newText(&row, centre.text, x, middle, style);
    }
    auto text = display.newText(&row, centre.text, x, middle - kLiveLift, style);
    const style::Colour green = style::kTabGreen;
    auto label = display.newText(
        &row, "--", x, middle + kClockBelowMiddle,
        {"Helvetica", kClockSize, 0, platform::TextAlign::Center, {green.r, green.g, green.b, 1}});
    label->setName("clock");
    running.clock.startClock(running.kickoffUtc, running.estado, label, running.spoken);
    return text;
}

} // namespace velmora::matches
