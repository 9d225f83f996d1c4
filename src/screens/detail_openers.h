// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/partido_equipo.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::screens {

// The detail screens one screen family opens over another's scenes. The app puts them together;
// a screen sees only this.
class DetailOpeners {
public:
    virtual ~DetailOpeners() = default;

    // The match detail, given the match index as decimal text.
    virtual void abrirPartido(const std::string& index) = 0;
    // The match detail opened over another detail screen: its closing gives the touches back
    // through `onClosed` instead of to the match list.
    virtual void openMatchFromDetail(const std::string& index, std::function<void()> onClosed) = 0;

    // The scorer card: the scorer's 1-based position in `list`; `onClosed` is the caller's
    // return (its `addListenersGoleadores` with its tab number), run when the card has closed.
    virtual void abrirGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                               std::function<void()> onClosed) = 0;

    // The team detail: the club's name as its standings row holds it, its matches in match-list
    // order; `onClosed` is the caller's return (its `addListenersTabla(1)`), run when the detail
    // has closed.
    virtual void abrirDetalleEquipo(const std::string& club,
                                    const std::vector<PartidoEquipo>& matches,
                                    std::function<void()> onClosed) = 0;
};

} // namespace velmora::screens
