#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the players of a line-up stand on the pitch of the line-up view. Horizontal places are
// canvas units; vertical ones are offsets below a reference name already written.
namespace velmora::matches {

// A line-up text: the goalkeeper, then the outfield lines from the back, "/" between parts and
// "," between names. Five parts have two midfield lines; any other count of four or more is
// read as four parts (the parts after the fourth are not drawn).
struct Alineacion {
    std::string portero;
    std::vector<std::vector<std::string>> lineas; // 3 lines, or 4 for a five-part line-up
    bool cincoPartes() const { return lineas.size() == 4; }
};

// Fewer than four parts cannot be drawn. Empty names (",," in a line) are left out.
std::optional<Alineacion> leerAlineacion(std::string_view caption);

// The number of names in each outfield line joined by "-", such as "4-4-2" or "4-2-3-1".
std::string textoFormacion(const Alineacion& alineacion);

enum class Linea { Defensas, Medio, MedioPrimera, MedioSegunda, Delanteros };

// The kind of each outfield line of the line-up, from the back.
std::vector<Linea> lineasDe(const Alineacion& alineacion);

// Which earlier line a line is placed under: -1 for the goalkeeper, else the line's index.
int lineaReferencia(const Alineacion& alineacion, std::size_t linea);

// Player i (from 1) of a line of n. Sizes without a place of their own are spread evenly across
// the pitch's width.
double centroX(Linea linea, int n, int i, double anchoCampo);

// How far below its reference name the shirt of player i of line `linea` stands; the away
// team's midfield of four stands a little higher than the home team's.
double desplazamientoY(const Alineacion& alineacion, std::size_t linea, int i, bool local);

} // namespace velmora::matches
