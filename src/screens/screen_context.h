#pragma once

#include "app/app.h"
#include "feed/feed_lists.h"
#include "screens/partido_equipo.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::screens {

// What every screen module is built with: the app's context (platform, store, translator,
// settings, shell) and the feed's lists, plus the openers of detail screens that one screen
// family offers another. The openers are set when the app is put together.
struct ScreenContext {
    app::App& app;
    feed::FeedLists& feed;

    // The match detail (`crearDetalles` of `Detalles`), given the match index as decimal text.
    std::function<void(const std::string& index)> crearDetallesPartido;

    // The scorer card (`crearGoleador`): the scorer's 1-based position in `lista`; `alCerrar` is
    // the caller's return (its `addListenersGoleadores` with its tab number), run when the card
    // has closed.
    std::function<void(int posicion, const std::vector<feed::Goleador>& lista,
                       std::function<void()> alCerrar)>
        crearGoleador;

    // The team detail (`crearDetalles` of `DetalleEquipo`): the club's name as its standings row
    // holds it, its matches in match-list order; `alCerrar` is the caller's return (its
    // `addListenersTabla(1)`), run when the detail has closed.
    std::function<void(const std::string& club, const std::vector<PartidoEquipo>& partidos,
                       std::function<void()> alCerrar)>
        crearDetallesEquipo;
};

} // namespace velmora::screens
