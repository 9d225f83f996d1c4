#pragma once

#include "feed/records.h"

#include <vector>

namespace velmora::feed {

// The seven lists of the results feed. They live as long as the app and are never replaced:
// a reset empties them in place, so a screen that kept a reference from an earlier download
// sees the latest one. The download chain fills them; the screens only read them through the
// accessors.
class FeedLists {
public:
    struct Partidos {
        std::vector<DiaPartidos>& cat_fecha;
        std::vector<Partido>& partido;
    };

    Partidos retornarPartidos() { return {days_, matches_}; }
    std::vector<GroupTable>& retornarPosiciones() { return standings_; }
    std::vector<GroupTable>& retornarPosicionesChampions() { return championsStandings_; }
    std::vector<Goleador>& retornarGoleadores() { return scorers_; }
    std::vector<Goleador>& retornarGoleadoresChampions() { return championsScorers_; }
    std::vector<PlantillaEquipo>& retornarEquipos() { return squads_; }

    void resetArrays() {
        days_.clear();
        matches_.clear();
        championsStandings_.clear();
        standings_.clear();
        squads_.clear();
        championsScorers_.clear();
        scorers_.clear();
    }

private:
    std::vector<DiaPartidos> days_;
    std::vector<Partido> matches_;
    std::vector<GroupTable> championsStandings_;
    std::vector<GroupTable> standings_;
    std::vector<PlantillaEquipo> squads_;
    std::vector<Goleador> championsScorers_;
    std::vector<Goleador> scorers_;
};

} // namespace velmora::feed
