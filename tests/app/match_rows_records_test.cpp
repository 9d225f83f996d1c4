// SPDX-License-Identifier: MIT
// The match list against the stepping sample server, driven at random as a restless user would:
// scrolls, flings, quiet refreshes, load-more, a match opened and closed, a team followed and the
// language changed. After every step each drawn row must show the record it was built for: its
// teams, its centre text and its clock, worked out from the feed's own record through the same
// text functions the row is drawn with. A failure prints the seed and the steps that led to it.

#include "app/live_feed.h"
#include "i18n/traductor.h"
#include "platform/display/drawn.h"
#include "screens/matches/list/match_clock.h"
#include "screens/matches/list/partidos.h"
#include "screens/matches/list/row_centre.h"
#include "support/app_harness.h"
#include "text/display_names.h"
#include "text/unicode_case.h"
#include "tools/feed/feed_process.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

namespace velmora::livetest {
namespace {

constexpr double kRefreshMs = 30'000;
constexpr int kStepsPerSeed = 24;
constexpr const char* kRowPrefix = "match:";
constexpr const char* kClockPrefix = "clock:";
// Touches stay this far inside the list's top and bottom edges.
constexpr double kPaneMargin = 50;
constexpr double kBottomMargin = 200;
constexpr const char* kDetailBack = "images/btn_volver_white.png";
// Every clock ticks once a second: one that ticked just before the check shows a second less.
constexpr int kClockLagS = 1;

// What one drawn row shows, by the kind of text.
struct DrawnRow {
    std::vector<std::string> home;
    std::vector<std::string> away;
    std::vector<std::string> centre;
    std::optional<std::string> clock;
    bool hasClockNode = false;
};

// Whether `drawn` is `expected` as the list fits a name into its box: the name itself, or its
// lines broken between words, the last cut short by "…".
bool fitsName(std::string drawn, const std::string& expected) {
    std::replace(drawn.begin(), drawn.end(), '\n', ' ');
    const std::string ellipsis = "…";
    if (drawn.size() >= ellipsis.size() &&
        drawn.compare(drawn.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
        const std::string kept = drawn.substr(0, drawn.size() - ellipsis.size());
        return !kept.empty() && expected.starts_with(kept);
    }
    return drawn == expected;
}

std::optional<int> indexOf(const std::string& name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    return std::atoi(name.c_str() + prefix.size());
}

class MatchRowsRecordsTest : public ::testing::Test {
protected:
    void launch(const std::string& lang) {
        root_ = temp_.path() / "feed";
        server_.emplace(root_, QStringList{"--step", "600", "--now", kNow});
        ASSERT_GT(server_->port(), 0);
        testing::HarnessOptions options;
        options.now = kNow;
        options.lang = lang;
        options.feed = "http://127.0.0.1:" + std::to_string(server_->port()) + "/";
        // A full-screen advertisement after a detail closes would take every later touch.
        options.ads = platform::AdProvider::Off;
        harness_.emplace(options);
        harness_->start();
        harness_->advance(4500);
        harness_->settle();
    }

    std::string traducir(std::string_view text) {
        return harness_->app().traductor().traducir(text);
    }

    // The drawn texts of the match rows, by the match index each row was built for.
    std::map<int, DrawnRow> drawnRows() {
        std::map<int, DrawnRow> rows;
        const platform::Display& display = harness_->platform().display();
        platform::forEachDrawn(
            display.root(), display.canvas().visibleArea(), [&](const platform::DrawnNode& drawn) {
                const platform::Node* parent = drawn.node.parent();
                if (drawn.node.kind() != platform::NodeKind::Text || !parent) {
                    return;
                }
                const auto index = indexOf(parent->name(), kRowPrefix);
                if (!index) {
                    return;
                }
                DrawnRow& row = rows[*index];
                const std::string& text = static_cast<const platform::TextNode&>(drawn.node).text();
                const double x = drawn.node.x();
                if (indexOf(drawn.node.name(), kClockPrefix)) {
                    row.clock = text;
                } else if (x < platform::Canvas::kWidth / 3) {
                    row.home.push_back(text);
                } else if (x > 2 * platform::Canvas::kWidth / 3) {
                    row.away.push_back(text);
                } else {
                    row.centre.push_back(text);
                }
                const auto& group = static_cast<const platform::Group&>(*parent);
                row.hasClockNode = std::any_of(
                    group.children().begin(), group.children().end(),
                    [](const auto& child) { return indexOf(child->name(), kClockPrefix); });
            });
        return rows;
    }

    std::string teamText(std::string_view team) {
        return text::toUpperUnicode(traducir(text::replaceCharsA(team)));
    }

    // Every way a drawn row can differ from the record at its place in the feed's match list.
    std::vector<std::string> mismatches() {
        std::vector<std::string> found;
        const auto& partido = harness_->velmora().feed().retornarPartidos().partido;
        const std::int64_t now = harness_->platform().device().nowSeconds();
        // Rows could match records that were themselves overwritten with another match's teams;
        // no team plays twice on one day.
        std::set<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
        for (const feed::Partido& p : partido) {
            if (!seen.emplace(p.fecha, p.eq_local, p.eq_visitante).second) {
                found.push_back("two records of " + std::string(p.fecha) + " are " +
                                std::string(p.eq_local) + " - " + std::string(p.eq_visitante));
            }
        }
        for (const auto& [index, row] : drawnRows()) {
            std::ostringstream where;
            where << "row " << kRowPrefix << index << ": ";
            if (index < 1 || static_cast<std::size_t>(index) > partido.size()) {
                found.push_back(where.str() + "no such record");
                continue;
            }
            const feed::Partido& p = partido[static_cast<std::size_t>(index) - 1];
            where << p.eq_local << " - " << p.eq_visitante << " ";
            const auto names = [&](const std::vector<std::string>& drawn, std::string_view team) {
                const std::string expected = teamText(team);
                for (const std::string& text : drawn) {
                    if (!fitsName(text, expected)) {
                        found.push_back(where.str() + "name '" + text + "', record's '" + expected +
                                        "'");
                    }
                }
            };
            names(row.home, p.eq_local);
            names(row.away, p.eq_visitante);

            std::vector<std::string> centre = {
                matches::rowCentre(p, [this](std::string_view t) { return traducir(t); }).caption};
            const bool withMessage = p.mensaje && p.estado != "LIVE";
            if (withMessage) {
                centre.push_back(traducir(*p.mensaje));
            }
            for (const std::string& text : row.centre) {
                if (std::find(centre.begin(), centre.end(), text) == centre.end()) {
                    found.push_back(where.str() + "centre '" + text + "', record's '" +
                                    centre.front() + "'");
                }
            }

            const bool clocked = matches::isInPlay(p.estado) && !withMessage;
            if (row.hasClockNode != clocked) {
                found.push_back(where.str() + (clocked ? "no clock" : "a clock") + " for state " +
                                std::string(p.estado));
            }
            if (row.clock && p.kickoffUtc) {
                const auto clockAt = [&](std::int64_t lag) {
                    return matches::clockText(now - lag - *p.kickoffUtc, p.estado,
                                              [this](std::string_view t) { return traducir(t); });
                };
                bool matched = false;
                for (std::int64_t lag = 0; lag <= kClockLagS; ++lag) {
                    matched = matched || *row.clock == clockAt(lag);
                }
                if (!matched) {
                    found.push_back(where.str() + "clock '" + *row.clock + "', record's '" +
                                    clockAt(0) + "'");
                }
            }
        }
        return found;
    }

    // Lets what a step set going end, then lets every clock tick once.
    void rest() {
        harness_->settle();
        harness_->advance(matches::MatchClock::kTickMs + 100);
    }

    // The part of the list that shows, clear of the bars and the banner over its edges.
    QRectF listPane() {
        const app::Limites& limites = harness_->app().limites();
        const double top = limites.topLeft().y() + matches::Partidos::kListTop + kPaneMargin;
        const double bottom = limites.bottomRight().y() - kBottomMargin;
        return {QPointF(limites.topLeft().x(), top), QPointF(limites.bottomRight().x(), bottom)};
    }

    QPointF rowCentreOnScreen(std::mt19937& random) {
        std::vector<QPointF> centres;
        const platform::Display& display = harness_->platform().display();
        const QRectF visible = listPane();
        platform::forEachDrawn(display.root(), visible, [&](const platform::DrawnNode& drawn) {
            const platform::Node* owner = drawn.node.parent();
            if (owner && owner->name().starts_with("button:") && visible.contains(drawn.bounds)) {
                centres.push_back(drawn.bounds.center());
            }
        });
        if (centres.empty()) {
            return visible.center();
        }
        return centres[random() % centres.size()];
    }

    // One step chosen by `random`; returns what it did, for the failure's story.
    std::string step(std::mt19937& random) {
        const QRectF pane = listPane();
        const double x = pane.center().x();
        const double low = pane.bottom();
        const double high = pane.top();
        switch (random() % 9) {
        case 0:
        case 1: {
            const double by = 50 + static_cast<double>(random() % 300);
            const bool down = random() % 2 == 0;
            harness_->drag(x, down ? low : high, x, down ? low - by : high + by, 400);
            rest();
            return std::string("scroll ") + (down ? "down " : "up ") + std::to_string(int(by));
        }
        case 2: {
            const bool down = random() % 2 == 0;
            harness_->drag(x, down ? low : high, x, down ? high : low, 60);
            rest();
            return std::string("fling ") + (down ? "down" : "up");
        }
        case 3:
        case 4:
            harness_->advance(kRefreshMs + 1000);
            rest();
            return "quiet refresh";
        case 5: {
            for (int i = 0; i < 8; ++i) {
                harness_->drag(x, high, x, low, 60);
                harness_->settle();
            }
            const std::string language = harness_->app().traductor().consultarIdioma();
            const bool tapped = harness_->tapImage("images/btn_cargar_mas_" + language + ".png");
            rest();
            return tapped ? "load more" : "load more (already used)";
        }
        case 6: {
            const QPointF at = rowCentreOnScreen(random);
            harness_->tap(at.x(), at.y());
            rest();
            const bool opened = harness_->tapImage(kDetailBack);
            rest();
            return std::string(opened ? "open and close" : "tap without a detail") +
                   " a match at y " + std::to_string(int(at.y()));
        }
        case 7: {
            const auto& partido = harness_->velmora().feed().retornarPartidos().partido;
            if (partido.empty()) {
                return "follow (no match)";
            }
            const std::string team(partido[random() % partido.size()].eq_local);
            app::FollowedTeams& following = harness_->app().following();
            const bool follow = !following.isFollowed(team);
            following.setFollowed(team, follow);
            rest();
            return (follow ? "follow " : "unfollow ") + team;
        }
        default: {
            const std::string language =
                harness_->app().traductor().consultarIdioma() == "en" ? "es" : "en";
            harness_->app().traductor().cambiarIdioma(language);
            rest();
            return "language " + language;
        }
        }
    }

    testing::TempDir temp_;
    std::filesystem::path root_;
    std::optional<feedtest::ServedFeed> server_;
    std::optional<testing::AppHarness> harness_;
};

// A few fixed seeds keep the run reproducible; VELMORA_ROWS_SEED adds one to try another
// sequence by hand.
std::vector<unsigned> seeds() {
    std::vector<unsigned> list = {1, 7, 2027};
    if (const char* extra = std::getenv("VELMORA_ROWS_SEED")) {
        list.push_back(static_cast<unsigned>(std::strtoul(extra, nullptr, 10)));
    }
    return list;
}

class MatchRowsRecordsSeeded : public MatchRowsRecordsTest,
                               public ::testing::WithParamInterface<unsigned> {};

TEST_P(MatchRowsRecordsSeeded, EveryDrawnRowShowsItsOwnRecordAfterEveryStep) {
    const unsigned seed = GetParam();
    std::mt19937 random(seed);
    launch(random() % 2 ? "es" : "en");
    // The first build's clocks read "--" until their first tick.
    rest();
    std::vector<std::string> story = {"start"};
    ASSERT_FALSE(drawnRows().empty()) << "no match rows drawn at the start";
    for (int i = 0; i <= kStepsPerSeed; ++i) {
        if (i > 0) {
            story.push_back(step(random));
        }
        const std::vector<std::string> wrong = mismatches();
        if (!wrong.empty()) {
            std::ostringstream report;
            report << "seed " << seed << ", after step " << i << ":";
            for (const std::string& s : story) {
                report << "\n  " << s;
            }
            report << "\nrows or records that do not match:";
            for (const std::string& w : wrong) {
                report << "\n  " << w;
            }
            FAIL() << report.str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchRowsRecordsSeeded, ::testing::ValuesIn(seeds()));

} // namespace
} // namespace velmora::livetest
