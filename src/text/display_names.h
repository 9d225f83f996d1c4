// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// The display text of a team or player name (`replaceChars`). The screens do not all show
// names alike, and the difference is visible, so each screen calls its own form:
//   A: Partidos, Detalles                 (capital accents, "zpor" fix, upper-cased)
//   B: TablaInglaterra, TablaChampions    ("Ș"/"ș" to "s", "Ø" to "ø", upper-cased)
//   C: DetalleEquipo, DetallePlantilla    (form B without the upper-casing)
//   D: Equipos                            (form A without the "zpor" fix and the upper-casing)
std::string replaceCharsA(std::string_view name);
std::string replaceCharsB(std::string_view name);
std::string replaceCharsC(std::string_view name);
std::string replaceCharsD(std::string_view name);

} // namespace velmora::text
