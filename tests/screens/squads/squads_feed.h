// SPDX-License-Identifier: MIT
#pragma once

#include "feed/feed_lists.h"

#include <optional>
#include <string>

namespace velmora::testing {

// A small feed for the teams tab: the national team with its squad and two matches, a club in
// two competitions, a club without matches and a national team whose squad is not published.
inline feed::Partido partido(std::string local, std::string away, std::string fase,
                             std::string estado, std::optional<int> homeScore = {},
                             std::optional<int> awayScore = {}) {
    feed::Partido p;
    p.write({.eq_local = local, .eq_visitante = away, .estado = estado, .fase = fase});
    p.resul_local = homeScore;
    p.resul_visit = awayScore;
    p.fecha = "2018-12-11";
    p.hora = "21:00:00";
    p.fecha_detalles = " 11 December 2018";
    return p;
}

inline void fillSquadsFeed(feed::FeedLists& lists) {
    lists.retornarEquipos() = {
        {"LIVERPOOL", "", "", "", "", ""},
        {"PERÚ", "", "", "Renato Tapia (Feyenoord)", "", ""},
        {"ARSENAL", "", "", "", "", ""},
        {"MéXICO", "2018-11-01", "Guillermo Ochoa (Standard Lieja), Alfredo Talavera (Toluca)",
         "Héctor Moreno (Real Sociedad)", "Andrés Guardado (Real Betis), Héctor Herrera",
         "Raúl Jiménez (Wolverhampton)"},
    };
    auto& matches = lists.retornarPartidos().partido;
    matches = {
        partido("LIVERPOOL", "NAPOLI", "UEFA Champions League | Grupo C", "FINISHED", 1, 0),
        partido("MéXICO", "PERÚ", "Amistoso Internacional", "FINISHED", 3, 1),
        partido("EVERTON", "LIVERPOOL", "English Premier League | Jornada 15", "FINISHED", 0, 1),
        partido("LIVERPOOL", "MANCHESTER UNITED", "English Premier League | Jornada 17",
                "SCHEDULED"),
        partido("PERÚ", "MéXICO", "Amistoso Internacional", "TBD"),
    };
}

} // namespace velmora::testing
