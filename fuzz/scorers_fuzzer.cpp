// SPDX-License-Identifier: MIT
// The scorers documents' decoder on arbitrary bytes: it must survive, and every scorer it
// keeps must have names within their limit.

#include "feed/feed_builder.h"
#include "feed/feed_lists.h"
#include "i18n/traductor.h"
#include "store/file_sqlite.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace velmora;

struct Decoder {
    store::FileSqlite store;
    i18n::Traductor traductor{store};
    feed::DueReminders reminders;
    feed::FeedLists lists;
    feed::FeedBuilder builder{lists, traductor, reminders};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Decoder decoder;
    std::pmr::vector<feed::Goleador> scorers;
    decoder.builder.scorers(std::string_view(reinterpret_cast<const char*>(data), size), scorers,
                            "scorers");
    for (const feed::Goleador& scorer : scorers) {
        if (scorer.jugador.size() > feed::kNameLimit || scorer.equipo.size() > feed::kNameLimit ||
            scorer.minutos_jugados.size() > feed::kTextLimit) {
            std::abort();
        }
    }
    return 0;
}
