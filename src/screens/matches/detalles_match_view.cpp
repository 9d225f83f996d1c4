// SPDX-License-Identifier: MIT
#include "screens/matches/detalles.h"
#include "screens/matches/free_text_readers.h"
#include "screens/matches/information_block.h"
#include "screens/matches/notice_block.h"
#include "screens/matches/possession_block.h"
#include "screens/matches/shoot_out_block.h"
#include "screens/matches/timeline_block.h"

// The match view (`crearMatch`): the blocks of the match view in their order, as the state of
// the match allows.
namespace velmora::matches {
namespace {

// Room under the last line so it can be scrolled clear of the banner.
constexpr double kBottomSpace = 160;
constexpr double kEventsBandHeight = 56;

std::optional<std::string> noEventsNotice(const feed::Partido& partido) {
    if (matchInPlay(partido.estado)) {
        return "El partido está en juego.";
    }
    // Only a goalless match ended "0 - 0"; any other finished score gets no notice.
    if (partido.resul_local == 0 && partido.resul_visit == 0) {
        return "El juego terminó 0 - 0.";
    }
    return std::nullopt;
}

} // namespace

void Detalles::crearMatch() {
    Painter& d = painter();
    platform::ScrollViewOptions options;
    options.top = bottomTabs_;
    options.height = d.bottomRight().y() - bottomTabs_;
    options.bounce = false;
    options.bottomPadding = kBottomSpace;
    matchView_ =
        platform::ScrollView::create(context_.platform.widgets(), &frame_.group(), options);
    matchView_->group().setName("scrollview_detalles");
    fillMatchView();
}

void Detalles::fillMatchView() {
    Painter& d = painter();
    platform::Group* g = &matchView_->content();
    const feed::Partido& p = *match_;

    double y = 0;
    if (matchPlayed(p.estado)) {
        if (p.penalties) {
            y = drawShootOut(d, g, y, *p.penalties);
        }
        y = drawPossession(d, g, y, p.posesion);
        if (!p.eventos) {
            if (const auto notice = noEventsNotice(p)) {
                y = drawNotice(d, g, y, d.tr(*notice));
            }
        } else {
            y = drawTimeline(d, g, y, *p.eventos);
        }
    } else {
        y = drawNotice(d, g, kEventsBandHeight,
                       d.tr(p.estado == "POSTPONED" ? "El partido ha sido pospuesto."
                                                    : "El partido no ha empezado."));
    }
    drawInformation(d, g, y, p, stadium_, context_.traductor.consultarIdioma());
}

} // namespace velmora::matches
