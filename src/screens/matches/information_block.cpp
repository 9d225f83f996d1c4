// SPDX-License-Identifier: MIT
#include "screens/matches/information_block.h"

#include <string>

namespace velmora::matches {
namespace {

constexpr double kFirstLine = 35;
constexpr double kLineStep = 40;

using platform::TextAlign;

} // namespace

double drawInformation(Painter& d, platform::Group* g, double top, const feed::Partido& p,
                       const std::string& estadio, const std::string& language) {
    double y = d.separatorBand(g, top + 20, d.tr("Información"), "images/icono_informacion.png") +
               kFirstLine;
    const platform::TextStyle textStyle{"Helvetica", 21, 0, TextAlign::Left, color(style::kWhite)};
    // Moves y on only when a line is drawn, so leaving out the channel leaves no gap.
    auto line = [&](const std::string& label, const std::string& value) {
        d.caption(g, d.tr(label) + ": " + value, d.topLeft().x() + 30, y, textStyle, kLeft);
        y += kLineStep;
    };
    // The channel line is for Spanish readers only.
    if (p.tv && !p.tv->empty() && language == "es") {
        line("Canal de TV", std::string(*p.tv));
    }
    line("Fecha", std::string(p.fecha));
    // Seconds are always shown as "00": "18:30:45" is cut to "18:30:" and becomes "18:30:00".
    line("Hora", p.estado == "TBD" ? "Por definir" : std::string(p.hora.substr(0, 6)) + "00");
    line("Estadio", d.tr(estadio));
    return y;
}

} // namespace velmora::matches
