/*
 * Turns a line-up text into lines of names and tells where each player stands. `leerAlineacion`
 * settles whether there are three or four outfield lines, and the other functions branch on that
 * through `cincoPartes`. Horizontal places depend on the kind and size of a line, vertical ones
 * also on neighbouring lines and, for a midfield of four, on the side.
 */
#include "screens/matches/formacion_posiciones.h"

#include "text/split.h"

namespace velmora::matches {
namespace {

constexpr double kCentro = 384;

// Centres each player in one of n equal slots: five across 560 stand at 160, 272, 384, 496 and
// 608. Needs n of at least 1.
double repartido(int n, int i, double anchoCampo) {
    return kCentro + anchoCampo * ((i - 0.5) / n - 0.5);
}

// Gives 235, 385 and 535, a row about the centre; the other rows work alike with their own
// spacing.
double filaTres(int i) {
    return 85 + 150.0 * i;
}
double filaCuatro(int i) {
    return 60 + 130.0 * i;
}
double filaCinco(int i) {
    return 68 + 105.0 * i;
}
double filaDos(int i) {
    return 103 + 187.0 * i;
}

// The rule most lines of three to five share.
std::optional<double> filaDeTresACinco(int n, int i) {
    switch (n) {
    case 3:
        return filaTres(i);
    case 4:
        return filaCuatro(i);
    case 5:
        return filaCinco(i);
    default:
        // No value here makes `centroX` spread the line evenly.
        return std::nullopt;
    }
}

int tamano(const Alineacion& a, std::size_t linea) {
    return static_cast<int>(a.lineas[linea].size());
}

bool extremos(int n, int i) {
    return i == 1 || i == n;
}

} // namespace

std::optional<Alineacion> leerAlineacion(std::string_view caption) {
    const auto partes = text::split(caption, "/");
    if (partes.size() < 4) {
        return std::nullopt;
    }
    Alineacion alineacion;
    alineacion.portero = partes[0];
    const std::size_t lineas = partes.size() == 5 ? 4 : 3;
    for (std::size_t k = 1; k <= lineas; ++k) {
        std::vector<std::string> nombres;
        for (std::string& nombre : text::split(partes[k], ",")) {
            if (!nombre.empty()) {
                nombres.push_back(std::move(nombre));
            }
        }
        // A line left without names is still added, because the number of lines decides
        // `cincoPartes` and the meaning of each index.
        alineacion.lineas.push_back(std::move(nombres));
    }
    return alineacion;
}

std::string textoFormacion(const Alineacion& alineacion) {
    std::string caption;
    for (const auto& linea : alineacion.lineas) {
        // An empty caption marks the first line; an empty line writes "0", so this holds from the
        // second line on.
        if (!caption.empty()) {
            caption += "-";
        }
        caption += std::to_string(linea.size());
    }
    return caption;
}

// Must return as many kinds as there are lines, since callers use one index for both.
std::vector<Linea> lineasDe(const Alineacion& alineacion) {
    if (alineacion.cincoPartes()) {
        return {Linea::Defensas, Linea::MedioPrimera, Linea::MedioSegunda, Linea::Delanteros};
    }
    return {Linea::Defensas, Linea::Medio, Linea::Delanteros};
}

int lineaReferencia(const Alineacion& alineacion, std::size_t linea) {
    if (linea == 0) {
        return -1;
    }
    // Both midfield lines of a five-part line-up hang from the defence; the forwards from the
    // line just before them.
    if (alineacion.cincoPartes() && linea == 2) {
        return 0;
    }
    return static_cast<int>(linea) - 1;
}

double centroX(Linea linea, int n, int i, double anchoCampo) {
    std::optional<double> x;
    switch (linea) {
    case Linea::Defensas:
    case Linea::Medio:
        x = filaDeTresACinco(n, i);
        break;
    case Linea::MedioPrimera:
        x = n == 1 ? kCentro : n == 2 ? std::optional(filaDos(i)) : filaDeTresACinco(n, i);
        break;
    case Linea::MedioSegunda:
        if (n == 1) {
            x = kCentro;
        } else if (n == 2) {
            x = i == 1 ? 250 : 520;
        } else if (n == 3) {
            x = i == 1 ? 200 : i == 2 ? kCentro : 570;
        } else {
            x = filaDeTresACinco(n, i);
        }
        break;
    case Linea::Delanteros:
        if (n == 1) {
            x = kCentro;
        } else if (n == 2) {
            x = filaDos(i);
        } else if (n == 3) {
            x = filaTres(i);
        } else if (n == 4) {
            x = filaCinco(i);
        }
        // Five or more forwards leave x unset and are spread evenly.
        break;
    }
    return x.value_or(repartido(n, i, anchoCampo));
}

double desplazamientoY(const Alineacion& a, std::size_t linea, int i, bool local) {
    const int n = tamano(a, linea);
    const bool cinco = a.cincoPartes();
    switch (lineasDe(a)[linea]) {
    case Linea::Defensas:
        // The outer two of a back four stand a little deeper.
        if (n == 4 && extremos(n, i)) {
            return cinco ? 55 : 70;
        }
        return cinco ? 45 : 60;
    case Linea::MedioPrimera:
        if (n == 3) {
            return i == 2 ? 45 : 60;
        }
        return 50;
    case Linea::MedioSegunda:
        // Measured from the defence, like the first midfield line. With shirts 100 high, a first
        // line at 50 has its names at 105, which leaves 65 down to a second line at 170.
        return n == 3 && extremos(n, i) ? 160 : 170;
    case Linea::Medio:
        if (n == 3 && i == 2) {
            return 75;
        }
        if (n == 4) {
            if (local) {
                return extremos(n, i) ? 105 : 90;
            }
            return extremos(n, i) ? 95 : 80;
        }
        if (n == 5 && extremos(n, i)) {
            return 105;
        }
        return 90;
    case Linea::Delanteros:
        if (cinco) {
            // Evens out the depth of the last midfielder, whose name is the reference: 160 + 60
            // for a line of three, 170 + 50 otherwise.
            return tamano(a, 2) == 3 ? 60 : 50;
        }
        // The same balance for a single midfield: 90 + 100 after three, 105 + 85 after a home
        // four, 105 + 80 after five.
        return tamano(a, 1) == 4 ? 85 : tamano(a, 1) == 5 ? 80 : 100;
    }
    return 0;
}

} // namespace velmora::matches
