// SPDX-License-Identifier: MIT
#include "feed/feed_lists.h"
#include "screens/matches/list/match_list_support.h"
#include "screens/matches/list/window_matches.h"

#include <gtest/gtest.h>

// The window's matches filed under their day and stage of the day list, whatever order the
// match list is in.
namespace velmora::matchtest {
namespace {

// filedOf prints only the first four characters of a stage, so these two show up as "UEFA" and
// "Engl". A further stage needs a different start, or its lines could not be told apart from
// these.
const std::string kCup = "UEFA Champions League | Fase de Grupos";
const std::string kLeague = "English Premier League | Jornada 17";

// The order of the stages matters: expected lines follow it, not the order in which the matches
// mention them.
struct Day {
    std::string fecha;
    std::vector<std::string> stages;
};

struct Case {
    const char* what;
    std::vector<Day> days;
    // A match's date and stage, in list order.
    std::vector<std::pair<std::string, std::string>> matches;
    // "date stage: positions" for every stage of every day in the window, in day-list order.
    std::vector<std::string> filed;
};

std::vector<std::string> filedOf(const std::pmr::vector<feed::DiaPartidos>& days,
                                 const matches::WindowMatches& inWindow) {
    std::vector<std::string> lines;
    // The range is half open and indexes the whole day list, not the window. With days 1, 2, 19
    // and 20 December it must be 1 to 3, which gives lines for the 2nd and the 19th. When no day
    // lies in the window both ends must be equal, so that no line comes out.
    for (std::size_t d = inWindow.firstDay(); d < inWindow.lastDay(); ++d) {
        for (std::size_t s = 0; s < days[d].fase.size(); ++s) {
            std::string line = std::string(days[d].fecha) + " " +
                               std::string(days[d].fase[s].stage.substr(0, 4)) + ":";
            // Each position brings its own leading space, so a stage without matches ends at the
            // colon, as in "2018-12-11 UEFA:".
            for (std::size_t position : inWindow.of(d, s)) {
                line += " " + std::to_string(position);
            }
            lines.push_back(line);
        }
    }
    return lines;
}

// The window runs strictly between 2018-12-01 and 2018-12-20.
const matches::DateWindow kWindow{"2018-12-01", "2018-12-20"};

TEST(WindowMatches, FilesEachMatchUnderItsDayAndStageInListOrder) {
    // In the first case the list holds league, cup, league at positions 0, 1, 2. The day names the
    // cup first, so the lines are "UEFA: 1" and then "Engl: 0 2".
    const Case cases[] = {
        {"a day's stages in the day list's order, each stage's matches in list order",
         {{"2018-12-11", {kCup, kLeague}}},
         {{"2018-12-11", kLeague}, {"2018-12-11", kCup}, {"2018-12-11", kLeague}},
         {"2018-12-11 UEFA: 1", "2018-12-11 Engl: 0 2"}},
        {"a match a quiet refresh moved to another day keeps its place in the list",
         {{"2018-12-10", {kLeague}}, {"2018-12-11", {kLeague}}, {"2018-12-12", {kLeague}}},
         {{"2018-12-12", kLeague},
          {"2018-12-10", kLeague},
          {"2018-12-11", kLeague},
          {"2018-12-10", kLeague}},
         {"2018-12-10 Engl: 1 3", "2018-12-11 Engl: 2", "2018-12-12 Engl: 0"}},
        {"the window's edges are outside it",
         {{"2018-12-01", {kLeague}},
          {"2018-12-02", {kLeague}},
          {"2018-12-19", {kLeague}},
          {"2018-12-20", {kLeague}}},
         {{"2018-12-01", kLeague},
          {"2018-12-02", kLeague},
          {"2018-12-19", kLeague},
          {"2018-12-20", kLeague}},
         {"2018-12-02 Engl: 1", "2018-12-19 Engl: 2"}},
        {"a match whose day or stage the day list lacks is not filed; an empty stage stays",
         {{"2018-12-11", {kCup, kLeague}}},
         {{"2018-12-10", kLeague}, {"2018-12-11", "Copa del Rey"}, {"2018-12-11", kLeague}},
         {"2018-12-11 UEFA:", "2018-12-11 Engl: 2"}},
        {"the same stage on the next day is that day's own",
         {{"2018-12-11", {kCup, kLeague}}, {"2018-12-12", {kLeague}}},
         {{"2018-12-11", kLeague}, {"2018-12-12", kLeague}, {"2018-12-11", kCup}},
         {"2018-12-11 UEFA: 2", "2018-12-11 Engl: 0", "2018-12-12 Engl: 1"}},
        {"no days in the window", {{"2018-11-30", {kLeague}}}, {{"2018-11-30", kLeague}}, {}},
    };
    for (const Case& c : cases) {
        // In the feed's own arena, where the records of one list share their stage texts.
        feed::FeedLists lists;
        auto [days, partido] = lists.retornarPartidos();
        for (const Day& day : c.days) {
            // The date also fills the second text here, while the other test leaves that text
            // empty; filedOf prints only fecha.
            days.emplace_back(day.fecha, day.fecha);
            for (const std::string& stage : day.stages) {
                days.back().fase.emplace_back(stage);
            }
        }
        for (const auto& [fecha, fase] : c.matches) {
            partido.push_back(matchtest::partido({.fecha = fecha, .fase = fase}));
        }
        // Checks the premise of the table: neighbouring matches with equal stages must point at
        // the very same characters. Without that, these cases would no longer cover shared texts.
        // The loop looks back one element and so starts at 1; league, cup, league has no equal
        // neighbours and compares nothing.
        for (std::size_t i = 1; i < partido.size(); ++i) {
            if (partido[i].fase == partido[i - 1].fase) {
                ASSERT_EQ(partido[i].fase.data(), partido[i - 1].fase.data()) << c.what;
            }
        }
        const matches::WindowMatches inWindow(days, partido, kWindow);
        EXPECT_EQ(filedOf(days, inWindow), c.filed) << c.what;
    }
}

// Equal stages must be found by content. A lookup that trusted the address of a stage text alone
// could pass the table above and still lose matches here.
TEST(WindowMatches, RecordsThatOwnTheirTextsAreFiledAlike) {
    // Records made one by one hold their texts apart, so equal texts lie in different memory.
    std::pmr::vector<feed::DiaPartidos> days;
    days.emplace_back("2018-12-11", "");
    days.back().fase.emplace_back(kCup);
    days.back().fase.emplace_back(kLeague);
    days.emplace_back("2018-12-12", "");
    days.back().fase.emplace_back(kLeague);
    std::pmr::vector<feed::Partido> partido;
    for (const auto& [fecha, fase] : std::vector<std::pair<std::string, std::string>>{
             {"2018-12-11", kLeague}, {"2018-12-11", kCup}, {"2018-12-12", kLeague}}) {
        partido.push_back(matchtest::partido({.fecha = fecha, .fase = fase}));
    }
    const matches::WindowMatches inWindow(days, partido, kWindow);
    EXPECT_EQ(filedOf(days, inWindow),
              (std::vector<std::string>{"2018-12-11 UEFA: 1", "2018-12-11 Engl: 0",
                                        "2018-12-12 Engl: 2"}));
}

} // namespace
} // namespace velmora::matchtest
