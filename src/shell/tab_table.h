#pragma once

#include <array>
#include <string_view>

namespace velmora::shell {

struct TabEntry {
    std::string_view scene;
    // Passed to the translator: English names that read in Spanish through its tables.
    std::string_view label;
};

// Every tab the app has, in tab order; the bar shows the first few.
inline constexpr std::array<TabEntry, 5> kTabTable{{
    {"Partidos", "MATCHES"},
    {"Tabla", "STANDINGS"},
    {"Goleadores", "TOP SCORERS"},
    {"Goleadores", "TOP SCORERS"},
    {"Equipos", "TEAMS"},
}};

} // namespace velmora::shell
