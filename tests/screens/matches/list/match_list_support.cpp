// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_list_support.h"

#include <algorithm>
#include <ctime>
#include <functional>

namespace velmora::matchtest {
namespace {

constexpr std::time_t kNow = 1544560260; // 2018-12-11T20:31:00Z

// Gives the long form of a date that the day list stores beside the plain one: "2018-12-11"
// becomes "Tuesday 11, December 2018". The digits are taken from fixed positions, and std::stoi
// throws on a text that has none there.
std::string formatted(const std::string& fecha) {
    std::tm day{};
    day.tm_year = std::stoi(fecha.substr(0, 4)) - 1900;
    day.tm_mon = std::stoi(fecha.substr(5, 2)) - 1;
    day.tm_mday = std::stoi(fecha.substr(8, 2));
    day.tm_hour = 12;
    // The weekday isn't in the input. Going to a time value and back fills it in, and both
    // conversions are in UTC, so the date can't shift.
    const std::time_t t = timegm(&day);
    std::tm normalised{};
    gmtime_r(&t, &normalised);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%A %d, %B %Y", &normalised);
    return buffer;
}

// The instant the decoder would have read these local texts from; the tests run at TZ=UTC.
std::optional<std::int64_t> utcInstant(const std::string& fecha, const std::string& hora) {
    const std::string text = fecha + " " + hora;
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // A null end means a mismatch and a leftover character means unread text. Either way there is
    // no instant. "2018-12-11 20:00:00" gives 1544558400, while the same text without seconds
    // gives nothing.
    if (!end || *end != '\0') {
        return std::nullopt;
    }
    return timegm(&fields);
}

// Searches depth first and returns the first group with the name, or null. The group passed in is
// not compared itself, only what lies below it.
const platform::Group* findGroup(const platform::Group& group, const std::string& name) {
    for (const auto& child : group.children()) {
        if (child->kind() != platform::NodeKind::Group) {
            continue;
        }
        const auto& inner = static_cast<const platform::Group&>(*child);
        if (inner.name() == name) {
            return &inner;
        }
        if (const auto* found = findGroup(inner, name)) {
            return found;
        }
    }
    return nullptr;
}

// Visibility is asked of the leaves alone; a group is entered whatever its own state.
void eachLeaf(const platform::Group& group, const std::function<void(const platform::Node&)>& f) {
    for (const auto& child : group.children()) {
        if (child->kind() == platform::NodeKind::Group) {
            eachLeaf(static_cast<const platform::Group&>(*child), f);
        } else if (child->visible()) {
            f(*child);
        }
    }
}

} // namespace

feed::Partido partido(const ListMatch& entry) {
    feed::Partido p;
    p.write({.eq_local = entry.local,
             .eq_visitante = entry.away,
             .fecha = entry.fecha,
             .hora = entry.hora,
             .estado = entry.estado,
             .mensaje = entry.mensaje,
             .fase = entry.fase});
    // Stays empty when the date or hour can't be read. The goals below are copied as optionals
    // too, so a missing score stays different from 0.
    p.kickoffUtc = utcInstant(entry.fecha, entry.hora);
    p.resul_local = entry.homeGoals;
    p.resul_visit = entry.awayGoals;
    p.siguiente_ronda = entry.siguiente_ronda;
    return p;
}

// Appends to what the feed already holds, so a caller that fills it a second time has to reset the
// arrays first.
void fillList(feed::FeedLists& feed, const std::vector<ListMatch>& rows) {
    auto [days, matches] = feed.retornarPartidos();
    for (const ListMatch& entry : rows) {
        matches.push_back(partido(entry));
        auto day = std::find_if(days.begin(), days.end(), [&](const feed::DiaPartidos& d) {
            return std::string_view(d.fecha) == entry.fecha;
        });
        if (day == days.end()) {
            days.emplace_back(entry.fecha, formatted(entry.fecha));
            // Growing the vector may move its elements, which makes the old iterator unusable, so
            // the new day is looked up again at the end.
            day = days.end() - 1;
        }
        // Stages are gathered before the sort below, so their order follows the fixture and not
        // the kick-off: a cup match at 21:00 given before a league match at 18:00 puts the cup
        // first.
        if (std::none_of(day->fase.begin(), day->fase.end(), [&](const feed::FaseDia& f) {
                return std::string_view(f.stage) == entry.fase;
            })) {
            day->fase.emplace_back(entry.fase);
        }
    }
    // Year-first dates and padded hours sort correctly as plain text. The sort is stable, so
    // matches with the same date and hour keep the fixture's order, and tests can rely on their
    // indexes.
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
        return a.fecha != b.fecha ? a.fecha < b.fecha : a.hora < b.hora;
    });
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& a, const auto& b) { return a.fecha < b.fecha; });
}

// A day is a fixed 86400 seconds here because UTC has no clock changes. Minus 14 gives
// "2018-11-27" and 2 gives "2018-12-13".
std::string relativeDay(int days) {
    const std::time_t t = kNow + static_cast<std::time_t>(days) * 86400;
    std::tm day{};
    gmtime_r(&t, &day);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &day);
    return buffer;
}

// The options point at the shell and the openers, which works because both members are declared
// before the harness and so exist when it is built. Reordering the members would break this.
MatchListHarness::MatchListHarness(const std::string& lang)
    : harness_([&] {
          testing::HarnessOptions options;
          options.lang = lang;
          options.standIns = shell_.all();
          // Must follow the assignment above, which would otherwise replace this opener with the
          // shell's own.
          options.standIns.openers = &openers_;
          return options;
      }()) {
    store::FileSqlite& store = harness_.app().store();
    store.crearBD(harness_.documents());
    store.crearTablaParametros();
    // Load state 1 makes the scene draw the list at once. With 0 it would start a download
    // instead.
    store.insertDatosParametros(1, "insertPartidos", 1);
    store.crearTablaIdioma();
    store.insertDatosIdioma(1, lang);
}

void MatchListHarness::showList(const std::vector<ListMatch>& rows) {
    fillList(feed(), rows);
    scenes().gotoScene(app::sceneName(app::SceneId::Matches));
    harness_.advance(20);
}

matches::MatchListState& MatchListHarness::estado() {
    return harness_.velmora().matchListState();
}

matches::Partidos* MatchListHarness::list() {
    return dynamic_cast<matches::Partidos*>(scenes().scene(app::sceneName(app::SceneId::Matches)));
}

// Limited to the visible area, so texts(), object() and textOf() don't find what is scrolled away.
void MatchListHarness::forEachDrawn(const std::function<void(const platform::DrawnNode&)>& f) {
    const auto& display = harness_.platform().display();
    platform::forEachDrawn(display.root(), display.canvas().visibleArea(), f);
}

std::vector<QRectF> MatchListHarness::texts(const std::string& text) {
    std::vector<QRectF> found;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        if (drawn.node.kind() == platform::NodeKind::Text &&
            static_cast<const platform::TextNode&>(drawn.node).text() == text) {
            found.push_back(drawn.bounds);
        }
    });
    return found;
}

std::optional<QRectF> MatchListHarness::object(const std::string& name) {
    std::optional<QRectF> found;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        const platform::Node* parent = drawn.node.parent();
        // A node counts when it or its direct parent has the name, so a group's extent is the
        // union of its drawn children. Deeper descendants are not matched.
        if (drawn.node.name() == name || (parent && parent->name() == name)) {
            found = found ? found->united(drawn.bounds) : drawn.bounds;
        }
    });
    return found;
}

std::optional<std::string> MatchListHarness::textOf(const std::string& name) {
    std::optional<std::string> found;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        if (drawn.node.name() == name && drawn.node.kind() == platform::NodeKind::Text) {
            found = static_cast<const platform::TextNode&>(drawn.node).text();
        }
    });
    return found;
}

// Does nothing when the row doesn't exist, so the row readers then return an empty list. Tests use
// that as the sign that a match isn't listed.
void MatchListHarness::forEachLeaf(int index, const std::function<void(const platform::Node&)>& f) {
    if (const auto* row =
            findGroup(harness_.platform().display().root(), "match:" + std::to_string(index))) {
        eachLeaf(*row, f);
    }
}

std::vector<MatchListHarness::RowText> MatchListHarness::rowTexts(int index) {
    std::vector<RowText> found;
    forEachLeaf(index, [&](const platform::Node& node) {
        if (node.kind() == platform::NodeKind::Text) {
            const auto& text = static_cast<const platform::TextNode&>(node);
            found.push_back({text.text(), text.style(), text.canvasBounds()});
        }
    });
    return found;
}

std::vector<MatchListHarness::RowImage> MatchListHarness::rowImages(int index) {
    std::vector<RowImage> found;
    forEachLeaf(index, [&](const platform::Node& node) {
        if (node.kind() == platform::NodeKind::Image) {
            found.push_back(
                {static_cast<const platform::ImageNode&>(node).file(), node.canvasBounds()});
        }
    });
    return found;
}

// Empty when the row is missing or out of view, so a test that dereferences it relies on the row
// being on screen.
std::optional<QPointF> MatchListHarness::entry(int index) {
    const auto bounds = object("button:" + std::to_string(index));
    if (!bounds) {
        return std::nullopt;
    }
    return bounds->center();
}

} // namespace velmora::matchtest
