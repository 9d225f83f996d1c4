// SPDX-License-Identifier: MIT
#include "screens/matches/detalles.h"
#include "screens/matches/fitted_name.h"
#include "screens/matches/free_text_readers.h"
#include "screens/matches/lookups/team_pictures.h"
#include "text/ascii_case.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

// The fixed header of the match detail: date, stage, both teams, the score and the marker.
namespace velmora::matches {
namespace {

constexpr double kStatusOffset = 30;
constexpr double kBandHeight = 300;
constexpr double kScoreLine = 160;
// The team pictures stand this far in from the visible edges, so that their names fit.
constexpr double kTeamMargin = 105;
constexpr double kTeamScale = 0.8;
constexpr double kSmallestStageSize = 14;
// Between the stage and the back button's square.
constexpr double kStageGap = 10;

using platform::TextAlign;

// Goals are shown only once a match has started; a count missing on one side becomes "-" while the
// other side's figure stays.
std::string scoreText(const feed::Partido& partido) {
    if (!matchPlayed(partido.estado)) {
        return "-- : --";
    }
    auto goals = [](const std::optional<int>& g) { return g ? std::to_string(*g) : "-"; };
    return goals(partido.resul_local) + " - " + goals(partido.resul_visit);
}

} // namespace

double Detalles::buildHeader() {
    constexpr double kCentre = platform::Canvas::kWidth / 2;
    Painter& d = painter();
    platform::Group* g = &frame_.group();
    const double top = d.topLeft().y();
    const feed::Partido& p = *match_;

    auto band = d.imagen(g, "images/partido_fondo_resultado.png", kCentre, top, kTop);
    const double bottom = top + (band ? band->height() : kBandHeight);
    const double caption = top + kStatusOffset;

    dateCaption_ = d.caption(g, d.tr(text::toUpperAscii(p.fecha_detalles)), kCentre, caption + 22,
                             {"Helvetica-Bold", 21, 0, TextAlign::Center, color(style::kWhite)});
    // The stage keeps clear of the back button, by as much on the right so that it stays centred:
    // a long one ("Champions League | Fase de Grupos - Jornada 6") is drawn smaller.
    const platform::TextStyle stageStyle{"Helvetica", 20, 0, TextAlign::Center,
                                         color(style::kLightBlue)};
    const FittedName stage = fitName(
        d.tr(p.fase), stageStyle, d.visibleWidth() - 2 * (DetailFrame::kBackButtonSize + kStageGap),
        1, kSmallestStageSize);
    d.caption(g, stage.text, kCentre, caption + 52,
              {"Helvetica", stage.size, 0, TextAlign::Center, color(style::kLightBlue)});

    const double line = top + kScoreLine;
    scoreCaption_ = d.caption(g, scoreText(p), kCentre, line,
                              {"Helvetica-Bold", 50, 0, TextAlign::Center, color(style::kWhite)});
    const ImageLoadable canLoad = [&d](const std::string& file) { return d.canLoad(file); };
    auto equipo = [&](const std::string& nombre, double x) {
        if (auto picture = d.imagen(g, teamPicturePath(nombre, text::ImageNameForm::Form1, canLoad),
                                    x, line)) {
            picture->setScale(kTeamScale, kTeamScale);
        }
        d.caption(g, text::toUpperUnicode(d.tr(text::replaceCharsA(nombre))), x, line + 50,
                  {"Helvetica-Bold", 19, 190, TextAlign::Center, color(style::kWhite)}, kTop);
    };
    equipo(std::string(p.eq_local), d.topLeft().x() + kTeamMargin);
    equipo(std::string(p.eq_visitante), d.bottomRight().x() - kTeamMargin);

    markerSlot_ = g->size();
    drawMarker();

    frame_.addBackButton("btn_volver", {d.topLeft().x() + 50, caption + 30}, d.tr("Volver"));
    return bottom;
}

void Detalles::drawMarker() {
    constexpr double kCentre = platform::Canvas::kWidth / 2;
    Painter& d = painter();
    platform::Group* g = &frame_.group();
    const double below = d.topLeft().y() + kScoreLine + 66;
    // The size before drawing shows afterwards whether a node was really added: the state may call
    // for no marker, or the live picture may fail to load.
    const std::size_t before = g->size();
    if (matchInPlay(match_->estado)) {
        d.imagen(g, "images/" + d.tr("live.png"), kCentre, below);
    } else if (match_->estado == "FINISHED") {
        d.caption(g, "FINAL", kCentre, below,
                  {"Helvetica", 23, 0, TextAlign::Center, color(style::kLightGrey)});
    }
    // Cleared first, so a state without a marker leaves null and the next refresh doesn't try to
    // remove a node that has already gone.
    marker_.reset();
    if (g->size() > before) {
        marker_ = g->children().back();
        // New nodes land at the end of the group. During the build that is already the right
        // place; in a refresh, with slot 8 and 12 nodes present, the marker arrives at 12 and is
        // moved back to 8, ahead of those added after it.
        if (markerSlot_ < before) {
            // marker_ shares ownership of the node, which keeps it alive between removal and
            // insertion.
            g->remove(marker_.get());
            g->insertAt(markerSlot_, marker_);
        }
    }
}

void Detalles::updateHeader() {
    Painter& d = painter();
    dateCaption_->setText(d.tr(text::toUpperAscii(match_->fecha_detalles)));
    scoreCaption_->setText(scoreText(*match_));
    // The old marker has to go before drawMarker, which overwrites the only pointer to it;
    // otherwise "FINAL" would be drawn over the live picture.
    if (marker_) {
        frame_.group().remove(marker_.get());
    }
    drawMarker();
}

} // namespace velmora::matches
