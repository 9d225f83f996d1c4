// SPDX-License-Identifier: MIT
// The fixtures documents' decoder on arbitrary bytes, read as the cup document and as the
// league one (which also carries the league table and the squads). Besides surviving, every
// accepted document must leave lists the screens can rely on: days in order and unique, each
// match filed under a day and stage that exist, in kick-off order, no text beyond its limit.
// The bytes without their layout, as a large document is parsed, read as the bytes do. Every
// listed match's details, read from the kept documents as its detail opens, read without fail
// and within their limits. The quiet refresh reads the same bytes as a fresher copy of the listed
// fixtures, through its own partial reader, and leaves the lists as sound as it found them.

#include "feed/feed_builder.h"
#include "feed/feed_lists.h"
#include "feed/fixture_merge.h"
#include "i18n/traductor.h"
#include "platform/log/console_log.h"
#include "store/file_sqlite.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace {

using namespace velmora;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkLists(feed::FeedLists& lists) {
    auto [days, matches] = lists.retornarPartidos();
    std::set<std::pair<std::string, std::string>> stages;
    for (std::size_t i = 0; i < days.size(); ++i) {
        require(i == 0 || days[i - 1].fecha < days[i].fecha);
        for (const feed::FaseDia& fase : days[i].fase) {
            require(stages.emplace(days[i].fecha, fase.stage).second);
        }
    }
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const feed::Partido& p = matches[i];
        require(stages.count({std::string(p.fecha), std::string(p.fase)}) == 1);
        require(p.kickoffUtc.has_value());
        require(i == 0 || *matches[i - 1].kickoffUtc <= *p.kickoffUtc);
        require(p.eq_local.size() <= feed::kNameLimit && p.eq_visitante.size() <= feed::kNameLimit);
        require(p.fase.size() <= feed::kTextLimit && p.estado.size() <= feed::kTextLimit);
    }
    for (const auto* tables : {&lists.retornarPosiciones(), &lists.retornarPosicionesChampions()}) {
        for (const feed::GroupTable& group : *tables) {
            for (const feed::FilaPosicion& row : group) {
                require(row.equipos.size() <= feed::kNameLimit);
            }
        }
    }
    for (const feed::PlantillaEquipo& squad : lists.retornarEquipos()) {
        require(squad.equipo.size() <= feed::kNameLimit);
    }
}

// The same values, or the same error.
void checkLayoutDropped(std::string_view sent) {
    static simdjson::dom::parser parser;
    std::string body(sent);
    feed::DocumentBody taken = feed::DocumentBody::taken(body);
    taken.dropLayout();
    simdjson::dom::element asSent;
    const auto sentError = parser.parse(sent.data(), sent.size()).get(asSent);
    const std::string values = sentError ? std::string() : simdjson::minify(asSent);
    simdjson::dom::element asKept;
    require(parser.parse(taken.text().data(), taken.text().size()).get(asKept) == sentError);
    require(sentError != simdjson::SUCCESS || simdjson::minify(asKept) == values);
}

struct Decoder {
    store::FileSqlite store;
    i18n::Traductor traductor{store};
    feed::DueReminders reminders;
    feed::FeedLists lists;
    feed::FeedBuilder builder{lists, traductor, reminders};
    feed::FixtureMerge merge{traductor};
};

// The same bytes as a refresh of what they listed: a fixture may change its state, score,
// texts or kick-off, but the list keeps its length and every text its limit.
void checkRefresh(Decoder& decoder, std::string_view body) {
    auto& listed = decoder.lists.retornarPartidos().partido;
    const std::size_t count = listed.size();
    decoder.merge.index(listed);
    decoder.merge.beginRound();
    std::string fresh(body);
    decoder.merge.read(listed, fresh, true, "en", "league");
    decoder.merge.apply(listed);
    require(listed.size() == count);
    for (const feed::Partido& p : listed) {
        require(p.eq_local.size() <= feed::kNameLimit && p.eq_visitante.size() <= feed::kNameLimit);
        require(p.fase.size() <= feed::kTextLimit && p.estado.size() <= feed::kTextLimit);
    }
}

void checkDetails(feed::FeedLists& lists) {
    const platform::LogCapture log;
    auto& matches = lists.retornarPartidos().partido;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        lists.readDetails(i);
        const feed::Partido& p = matches[i];
        require(!p.detailSpan);
        for (const auto* text : {&p.estadio, &p.tv, &p.formacion_local, &p.formacion_visitante}) {
            require(!*text || (*text)->size() <= feed::kTextLimit);
        }
    }
    for (const std::string& line : log.lines()) {
        require(line.find("no longer reads") == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Decoder decoder;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    decoder.lists.resetArrays();
    decoder.reminders.beginDocument(true, 1544560260, "Reminder");
    decoder.builder.cupFixtures(body, "es", "cup");
    decoder.builder.leagueFixtures(body, "en", "league");
    decoder.reminders.take();
    checkLists(decoder.lists);
    checkDetails(decoder.lists);
    checkLayoutDropped(body);
    checkRefresh(decoder, body);
    return 0;
}
