#pragma once

#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/standings/dibujo_tabla.h"
#include "screens/standings/variante_tabla.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The contents of the standings screens' inner tabs. Each builder draws into its tab's group;
// `arriba` is the top of the tab's area, directly under the inner tab strip.
namespace velmora::standings {

// What a tab with rows leaves behind for locking and unlocking it.
struct FilasTabla {
    std::shared_ptr<platform::ScrollView> list;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows;
};

using AlSoltarFila = std::function<void(const std::string& id)>;

// The empty block after the end of a list, which lets its last rows scroll clear of the banner.
inline constexpr double kAltoPieLista = 95;

inline constexpr std::string_view kAvisoSinSorteo = "The draw wil be held on August 25.";
inline constexpr std::string_view kAvisoSinGoleadores = "There is not scorers in the cup.";

// The standings: the league's one group under a fixed column header, or the cup's groups as
// blocks one below the other; a row's identifier is its club's name.
FilasTabla crearTablaGeneral(const Painter& painter, platform::Group& tab,
                             const VarianteTabla& variante, const std::vector<feed::GroupTable>& grupos,
                             double arriba, AlSoltarFila alSoltar);

// The scorers in list order; a row's identifier is its 1-based position as decimal text.
FilasTabla tablaGoleadores(const Painter& painter, platform::Group& tab,
                           const std::vector<feed::Goleador>& goleadores, double arriba,
                           AlSoltarFila alSoltar);

// The bracket picture `imagen` + ".png" from the documents directory, scrolling vertically;
// the tab stays empty when the picture cannot be loaded.
std::shared_ptr<platform::ScrollView> copaFinales(const Painter& painter, platform::Group& tab,
                                                  const std::string& imagen, double arriba);

// A transparent vertical list from `arriba` to the bottom of the visible area.
std::shared_ptr<platform::ScrollView> listaVertical(const Painter& painter, platform::Group& tab,
                                                    double arriba, bool bounce);
// A notice in place of a list's rows, near its top.
void avisoLista(const Painter& painter, platform::ScrollView& list, std::string caption);

} // namespace velmora::standings
