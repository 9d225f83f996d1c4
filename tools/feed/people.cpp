// SPDX-License-Identifier: MIT
#include "tools/feed/people.h"

#include "tools/teams/teams.h"

#include <algorithm>
#include <array>
#include <set>

namespace velmora::feedgen {
namespace {

constexpr std::array<std::string_view, 48> kFirstNames{
    "Raúl",    "Jesús",    "Joaquín", "Martín",   "Iván",      "Julián",   "Rubén",   "Andrés",
    "Harry",   "Jack",     "James",   "Tom",      "Callum",    "Marcus",   "Jordan",  "Kieran",
    "Luka",    "Mateo",    "Thomas",  "Lukas",    "Jonas",     "Leon",     "Timo",    "Kai",
    "Lorenzo", "Federico", "Marco",   "Nicolò",   "Kylian",    "Antoine",  "Ousmane", "Théo",
    "João",    "Rúben",    "Gonçalo", "Bernardo", "Frenkie",   "Matthijs", "Virgil",  "Daley",
    "Sergej",  "Dušan",    "Arda",    "Hakan",    "Aleksandr", "Yuri",     "Kevin",   "Sadio"};

constexpr std::array<std::string_view, 64> kSurnames{
    "Jiménez",  "Muñoz",      "Núñez",    "Gutiérrez", "Suárez",     "Díaz",      "Álvarez",
    "Martínez", "Kane",       "Walker",   "Stones",    "Henderson",  "Rashford",  "Sterling",
    "Trippier", "Maguire",    "Müller",   "Kimmich",   "Goretzka",   "Gündoğan",  "Brandt",
    "Werner",   "Havertz",    "Reus",     "Chiesa",    "Barella",    "Bastoni",   "Locatelli",
    "Mbappé",   "Griezmann",  "Lloris",   "Hernández", "Pavard",     "Camavinga", "Félix",
    "Silva",    "Dias",       "Cancelo",  "Guerreiro", "de Jong",    "de Ligt",   "van Dijk",
    "Blind",    "Milinković", "Vlahović", "Tadić",     "Çalhanoğlu", "Güler",     "Golovin",
    "Zhirkov",  "De Bruyne",  "Mané",     "Salah",     "Fernandes",  "Neves",     "Moutinho",
    "Özil",     "Xhaka",      "Sané",     "Rüdiger",   "Ødegaard",   "Kjær",      "Eriksen",
    "Hojbjerg"};

// Players per line from the back, ten in each row. A last 0 only pads a three-line shape to four
// and is dropped by rosterFor.
constexpr std::array<std::array<int, 4>, 7> kShapes{{
    {4, 4, 2, 0},
    {4, 3, 3, 0},
    {4, 2, 3, 1},
    {4, 1, 4, 1},
    {3, 5, 2, 0},
    {5, 3, 2, 0},
    {4, 4, 1, 1},
}};

// A hash of its own because std::hash may give other values in another standard library, which
// would change every roster. Bytes are read as unsigned so that accented letters hash alike
// whether or not char is signed.
std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

// A repeated name is thrown away and drawn again. Passing the same set for each position keeps a
// player from appearing twice in a team; 48 x 64 gives 3,072 possible names for the 24 needed, so
// the loop ends quickly.
std::vector<std::string> drawNames(Random& random, std::set<std::string>& taken, int count) {
    std::vector<std::string> names;
    while (int(names.size()) < count) {
        std::string name =
            std::string(random.pick(kFirstNames)) + " " + std::string(random.pick(kSurnames));
        if (taken.insert(name).second) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// Needs from + count to be within the list.
std::string joined(const std::vector<std::string>& names, std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count; ++i) {
        text += (i == from ? "" : ",") + names[i];
    }
    return text;
}

// Invented players for the real season: common first names and made-up surnames, so that no
// line-up reads like a real footballer.
constexpr std::array<std::string_view, 20> kBritishFirstNames{
    "Adam", "Ben",  "Callum", "Daniel", "Elliot", "Finn", "George", "Harvey", "Isaac", "Jamie",
    "Kyle", "Liam", "Max",    "Nathan", "Owen",   "Ryan", "Sam",    "Toby",   "Will",  "Zach"};
constexpr std::array<std::string_view, 16> kSurnameStarts{
    "Ash", "Brad", "Carr", "Dun", "Ell", "Fen", "Gar", "Hal",
    "Ing", "Kel",  "Lan",  "Nor", "Oak", "Pen", "Rad", "Sel"};
constexpr std::array<std::string_view, 12> kSurnameEnds{
    "by", "croft", "dale", "ford", "ham", "ley", "more", "ridge", "ton", "wick", "worth", "stead"};
constexpr std::array<std::string_view, 16> kContinentalFirstNames{
    "Adrián", "Bruno", "Carlos", "Diego", "Emil",  "Fabio",  "Hugo",   "Iker",
    "Jonas",  "Lucas", "Marco",  "Nico",  "Pablo", "Rafael", "Stefan", "Tomás"};
constexpr std::array<std::string_view, 12> kContinentalStarts{"Albe", "Cora", "Dela", "Ferra",
                                                              "Lora", "Mesa", "Orte", "Pere",
                                                              "Rova", "Sabe", "Tova", "Vela"};
constexpr std::array<std::string_view, 8> kContinentalEnds{"do",  "nes", "ra", "ti",
                                                           "rin", "llo", "ga", "sen"};

std::string inventedName(Random& random, bool british) {
    std::string name(british ? random.pick(kBritishFirstNames)
                             : random.pick(kContinentalFirstNames));
    name += ' ';
    name += british ? random.pick(kSurnameStarts) : random.pick(kContinentalStarts);
    name += british ? random.pick(kSurnameEnds) : random.pick(kContinentalEnds);
    return name;
}

std::vector<std::string> drawInventedNames(Random& random, std::set<std::string>& taken, int count,
                                           bool british) {
    std::vector<std::string> names;
    while (int(names.size()) < count) {
        std::string name = inventedName(random, british);
        if (taken.insert(name).second) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<int> drawShape(Random& random) {
    std::vector<int> lines;
    for (const int line : kShapes[std::size_t(random.below(int(kShapes.size())))]) {
        if (line > 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace

Roster inventedRosterFor(std::string_view team, std::uint64_t seed) {
    Random random{nameHash(team) ^ seed ^ 0x1a7e57ULL};
    const teams::Team* known = teams::findTeam(team);
    const bool british =
        known == nullptr || known->country == "England" || known->country == "Wales";
    std::set<std::string> taken;
    Roster roster;
    roster.team = std::string(team);
    roster.goalkeepers = drawInventedNames(random, taken, 3, british);
    roster.defenders = drawInventedNames(random, taken, 8, british);
    roster.midfielders = drawInventedNames(random, taken, 8, british);
    roster.forwards = drawInventedNames(random, taken, 5, british);
    roster.shape = drawShape(random);
    return roster;
}

Roster rosterFor(std::string_view team, std::uint64_t seed) {
    Random random{nameHash(team) ^ seed};
    std::set<std::string> taken;
    Roster roster;
    roster.team = std::string(team);
    roster.goalkeepers = drawNames(random, taken, 3);
    roster.defenders = drawNames(random, taken, 8);
    roster.midfielders = drawNames(random, taken, 8);
    roster.forwards = drawNames(random, taken, 5);
    roster.shape = drawShape(random);
    return roster;
}

LineUp startingLineUp(const Roster& roster, Random& random) {
    // Lines are filled from the back: defenders, then midfield lines, then forwards; a
    // five-part shape takes its two midfield lines from the midfielders in turn.
    const auto& shape = roster.shape;
    const int defenders = shape.front();
    const int forwards = shape.back();
    int midfielders = 0;
    // Adds up everything between the first and last lines: 4-2-3-1 has 2 + 3 = 5 midfielders.
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        midfielders += shape[i];
    }
    // The first keeper starts 85 times in 100, otherwise the second.
    const int keeper = random.chance(0.85) ? 0 : 1;
    // Starting at 0 or 1 varies who plays. The largest case from rosterFor is five players from
    // place 1, which ends at place 5 of eight.
    const int defenceStart = random.below(2);
    const int midfieldStart = random.below(2);

    LineUp lineUp;
    lineUp.text = roster.goalkeepers[std::size_t(keeper)] + "/" +
                  joined(roster.defenders, std::size_t(defenceStart), std::size_t(defenders));
    std::size_t next = std::size_t(midfieldStart);
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        lineUp.text += "/" + joined(roster.midfielders, next, std::size_t(shape[i]));
        // Carries on where the line before ended: 4-2-3-1 from place 1 writes midfielders 1 and 2,
        // then 3 to 5, the same five that take puts in the outfield.
        next += std::size_t(shape[i]);
    }
    lineUp.text += "/" + joined(roster.forwards, 0, std::size_t(forwards));

    // Splits one position into starters and bench, using the same start and count as the text.
    // Called from the back forwards, it leaves defenders first and forwards last in outfield, an
    // order that playMatch relies on to choose scorers and own goals. Goalkeepers go into neither
    // list.
    auto take = [&lineUp](const std::vector<std::string>& from, int start, int count) {
        for (int i = 0; i < int(from.size()); ++i) {
            auto& into = (i >= start && i < start + count) ? lineUp.outfield : lineUp.bench;
            into.push_back(from[std::size_t(i)]);
        }
    };
    take(roster.defenders, defenceStart, defenders);
    take(roster.midfielders, midfieldStart, midfielders);
    take(roster.forwards, 0, forwards);
    return lineUp;
}

const Roster& nationalSquad() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Roster squad{"México",
                              {"Guillermo Ochoa (Standard Lieja)", "Jesús Corona (Cruz Azul)",
                               "Alfredo Talavera (Toluca)"},
                              {"Héctor Moreno (Real Sociedad)",
                               "Carlos Salcedo (Eintracht Frankfurt)", "Hugo Ayala (Tigres)",
                               "Jesús Gallardo (Pumas)", "Miguel Layún (Sevilla)",
                               "Edson Álvarez (América)"},
                              {"Andrés Guardado (Real Betis)", "Héctor Herrera (Porto)",
                               "Jonathan dos Santos (LA Galaxy)", "Giovani dos Santos (LA Galaxy)",
                               "Marco Fabián (Eintracht Frankfurt)"},
                              {"Raúl Jiménez (Wolverhampton)", "Javier Hernández (West Ham United)",
                               "Hirving Lozano (PSV Eindhoven)", "Carlos Vela (Los Angeles FC)"},
                              {4, 3, 3}};
    return squad;
}

} // namespace velmora::feedgen
