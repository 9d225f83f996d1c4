// SPDX-License-Identifier: MIT
#pragma once

#include "feed/detail_bodies.h"
#include "feed/record_arena.h"
#include "feed/records.h"
#include "feed/retained_chunks.h"

#include <memory>
#include <memory_resource>
#include <vector>

namespace velmora::feed {

// The seven lists of the results feed. They live as long as the app and are never replaced:
// a reset empties them in place, so a screen that kept a reference from an earlier download
// sees the latest one. The download chain fills them; the screens only read them through the
// accessors.
//
// The lists, their records and every text in them come from one arena, which a reset gives back
// whole: a season's records are freed in one step rather than text by text, and the texts a
// download repeats are held once. What a screen keeps past a reset is a copy, which owns its
// memory (see records.h).
class FeedLists {
public:
    struct Partidos {
        std::pmr::vector<DiaPartidos>& cat_fecha;
        std::pmr::vector<Partido>& partido;
    };

    FeedLists() = default;
    FeedLists(const FeedLists&) = delete;
    FeedLists& operator=(const FeedLists&) = delete;

    Partidos retornarPartidos() { return {days_, matches_}; }
    std::pmr::vector<GroupTable>& retornarPosiciones() { return standings_; }
    std::pmr::vector<GroupTable>& retornarPosicionesChampions() { return championsStandings_; }
    std::pmr::vector<Goleador>& retornarGoleadores() { return scorers_; }
    std::pmr::vector<Goleador>& retornarGoleadoresChampions() { return championsScorers_; }
    std::pmr::vector<PlantillaEquipo>& retornarEquipos() { return squads_; }

    // The download's fixtures documents, which the match details are read from.
    DetailBodies& detailBodies() { return details_; }
    // The detail fields of the listed match at `position`, read into its record the first time
    // its detail opens, and kept there until the next download; no match there, nothing read.
    void readDetails(std::size_t position) {
        if (position < matches_.size()) {
            details_.readInto(matches_[position]);
        }
    }

    void resetArrays() {
        forget(days_);
        forget(matches_);
        forget(championsStandings_);
        forget(standings_);
        forget(squads_);
        forget(championsScorers_);
        forget(scorers_);
        details_.clear();
        arena_.release();
        chunks_.trim();
    }

private:
    // Leaves the list empty and holding nothing of the arena, in the same object, so references
    // to it stay good. Its records are not destroyed: every list, record and text in it takes
    // its memory from the arena (the records' assignments keep it so, see records.h), which is
    // given back whole, so a destructor would only walk a season of cold records to free
    // nothing.
    template <typename T> void forget(std::pmr::vector<T>& list) {
        std::construct_at(&list, &arena_);
    }

    // Declared first, so that they outlive the lists made from them.
    RetainedChunks chunks_;
    RecordArena arena_{&chunks_};
    std::pmr::vector<DiaPartidos> days_{&arena_};
    std::pmr::vector<Partido> matches_{&arena_};
    std::pmr::vector<GroupTable> championsStandings_{&arena_};
    std::pmr::vector<GroupTable> standings_{&arena_};
    std::pmr::vector<PlantillaEquipo> squads_{&arena_};
    std::pmr::vector<Goleador> championsScorers_{&arena_};
    std::pmr::vector<Goleador> scorers_{&arena_};
    DetailBodies details_;
};

} // namespace velmora::feed
