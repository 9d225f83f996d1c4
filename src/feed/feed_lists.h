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

    Partidos retornarPartidos() { return {dias_, partidos_}; }
    std::vector<Grupo>& retornarPosiciones() { return posiciones_; }
    std::vector<Grupo>& retornarPosicionesChampions() { return posicionesChampions_; }
    std::vector<Goleador>& retornarGoleadores() { return goleadores_; }
    std::vector<Goleador>& retornarGoleadoresChampions() { return goleadoresChampions_; }
    std::vector<PlantillaEquipo>& retornarEquipos() { return equipos_; }

    void resetArrays() {
        dias_.clear();
        partidos_.clear();
        posicionesChampions_.clear();
        posiciones_.clear();
        equipos_.clear();
        goleadoresChampions_.clear();
        goleadores_.clear();
    }

private:
    std::vector<DiaPartidos> dias_;
    std::vector<Partido> partidos_;
    std::vector<Grupo> posicionesChampions_;
    std::vector<Grupo> posiciones_;
    std::vector<PlantillaEquipo> equipos_;
    std::vector<Goleador> goleadoresChampions_;
    std::vector<Goleador> goleadores_;
};

} // namespace velmora::feed
