// SPDX-License-Identifier: MIT
// Writes the fuzz targets' seed corpus from a feed the feed tool generated: each document whole
// and cut down to its first few elements (small seeds run many times faster), a reminders file
// written by the app's own notifications for the league's first kick-offs, a settings store
// written by the app's own store (whole, and with one table's first page overwritten), and the
// inputs that once made a target fail.
//
//     velmora_fuzz_seeds FEED_DIR OUT_DIR

#include "feed/local_time.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"
#include "store/file_sqlite.h"
#include "store/follow_tables.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <simdjson.h>
#include <sstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace velmora;

// Elements kept of each array in a small seed; reminders() schedules up to twice as many
// kick-offs, so 6.
constexpr std::size_t kSmall = 3;

// A file that cannot be opened reads as an empty string, with no error of its own. main() then
// stops on it, because the parser refuses empty input as not being JSON.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folder has to exist already, since an ofstream creates the file but not its folders;
// main() makes them first.
bool writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The first `kSmall` elements of an array, as JSON.
std::string firstOf(simdjson::dom::array array) {
    std::string text = "[";
    std::size_t n = 0;
    for (simdjson::dom::element item : array) {
        if (n == kSmall) {
            break;
        }
        // n++ yields the count before this element, so the first gets no comma and the later ones
        // do: [1,2,3,4,5] comes out as [1,2,3].
        text += (n++ ? "," : "") + simdjson::to_string(item);
    }
    return text + "]";
}

// The document with each top-level array cut to its first elements.
std::string smallFixtures(simdjson::dom::object document) {
    std::string text = "{";
    bool first = true;
    for (const auto field : document) {
        simdjson::dom::array array;
        // Only arrays directly under the document are cut; any other value is written whole, along
        // with the arrays inside it. {"a":[1,2,3,4],"b":5} becomes {"a":[1,2,3],"b":5}.
        const std::string value = field.value.get_array().get(array) == simdjson::SUCCESS
                                      ? firstOf(array)
                                      : simdjson::to_string(field.value);
        text += (first ? "\"" : ",\"") + std::string(field.key) + "\":" + value;
        first = false;
    }
    return text + "}";
}

// Answers false when the league has no fixtures array, when no reminders file was left behind or
// when the copy fails. The notifications work in a scratch folder under `out`, and only the copied
// file is meant to stay.
bool reminders(simdjson::dom::object league, const fs::path& out) {
    const fs::path documents = out / "reminders-documents";
    fs::create_directories(documents);
    // The reminders fuzz target starts its Runtime from this same number, so a seed is read back
    // at the time it was written for.
    platform::Runtime runtime(1544560260000);
    platform::Device device(runtime,
                            {platform::PlatformProfile::Android, "Seeds", "en", documents});
    {
        // The inner block ends the notifications' life before their file is read below.
        platform::LocalNotifications notifications(runtime, device);
        // A file left in the scratch folder by an earlier run would have been read at
        // construction, so the set is emptied before anything is scheduled.
        notifications.cancelAll();
        simdjson::dom::array fixtures;
        if (league["fixtures"].get_array().get(fixtures) != simdjson::SUCCESS) {
            return false;
        }
        std::size_t n = 0;
        for (simdjson::dom::element fixture : fixtures) {
            std::string_view date;
            // Fixtures without a text date are passed over and not counted. Once 6 kick-offs are
            // scheduled, the rest of the array is skipped the same way.
            if (n == 2 * kSmall || fixture["date"].get_string().get(date) != simdjson::SUCCESS) {
                continue;
            }
            if (const auto kickoff = feed::parseKickoffUtc(date)) {
                ++n;
                notifications.schedule(*kickoff - 60, "El partido va a comenzar!", 1,
                                       QJsonObject{{"date", QString::fromUtf8(date)}});
            }
        }
    }
    const fs::path file = documents / platform::LocalNotifications::kFileName;
    // Existence is tested first because readFile() gives an empty string for a missing file, which
    // would be written as an empty seed and count as success.
    const bool written =
        fs::exists(file) && writeFile(out / "reminders" / "scheduled.json", readFile(file));
    fs::remove_all(documents);
    return written;
}

// A store as a launch leaves it, with two followed teams and what their alerts saw, and a copy
// whose FOLLOWED_MATCHES has garbage over its first page, as a damaged disk leaves one.
bool settingsStore(const fs::path& out) {
    const fs::path documents = out / "store-documents";
    fs::create_directories(out / "store");
    int pageSize = 0;
    int rootPage = 0;
    {
        store::FileSqlite db;
        db.crearBD(documents);
        db.crearTablaNotificaciones();
        db.insertDatosNotificaciones(1, 0);
        db.crearTablaIdioma();
        db.insertDatosIdioma(1, "en");
        db.crearTablaParametros();
        db.insertDatosParametros(1, "insertPartidos", 1);
        db.crearTablaPartidos();
        store::FollowTables follow(db);
        follow.create();
        follow.setFollowed("ARSENAL", true);
        follow.setFollowed("NAPOLI", true);
        follow.remember({"2018-12-11 NAPOLI LIVERPOOL", 0, 1, "Finalizado", 1});
        if (store::SqliteConnection* connection = db.connection()) {
            pageSize = connection->queryInt("PRAGMA page_size", "page_size", {}).value_or(0);
            rootPage = connection
                           ->queryInt("SELECT rootpage FROM sqlite_schema WHERE name = ?",
                                      "rootpage", {"FOLLOWED_MATCHES"})
                           .value_or(0);
        }
    }
    std::string bytes = readFile(documents / "db.sqlite");
    fs::remove_all(documents);
    const auto offset = static_cast<std::size_t>(pageSize) * static_cast<std::size_t>(rootPage - 1);
    if (pageSize <= 0 || rootPage <= 1 ||
        offset + static_cast<std::size_t>(pageSize) > bytes.size() ||
        !writeFile(out / "store" / "db.sqlite", bytes)) {
        return false;
    }
    bytes.replace(offset, static_cast<std::size_t>(pageSize), static_cast<std::size_t>(pageSize),
                  '\x5a');
    return writeFile(out / "store" / "db-damaged.sqlite", bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora_fuzz_seeds FEED_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path feed = argv[1];
    const fs::path out = argv[2];
    for (const char* kind : {"fixtures", "scorers", "reminders"}) {
        fs::create_directories(out / kind);
    }
    const struct {
        const char* path;
        const char* kind;
        const char* name;
    } documents[] = {
        {"Apps/Sardeno/fixtures_sardeno.json", "fixtures", "cup"},
        {"Apps/Brenlo/fixtures_brenlo.json", "fixtures", "league"},
        {"Apps/Ulvenor/fixtures_ulvenor_scorers.json", "scorers", "cup"},
        {"Apps/Brenlo/fixtures_brenlo_scorers.json", "scorers", "league"},
    };
    simdjson::dom::parser parser;
    bool ok = true;
    for (const auto& d : documents) {
        const std::string body = readFile(feed / d.path);
        simdjson::dom::element root;
        if (parser.parse(body).get(root) != simdjson::SUCCESS) {
            std::cerr << "velmora_fuzz_seeds: " << (feed / d.path).string() << " is not JSON\n";
            return 1;
        }
        simdjson::dom::object object;
        simdjson::dom::array array;
        const std::string small =
            root.get_object().get(object) == simdjson::SUCCESS ? smallFixtures(object)
            : root.get_array().get(array) == simdjson::SUCCESS ? firstOf(array)
                                                               : body;
        const fs::path dir = out / d.kind;
        ok = writeFile(dir / (std::string(d.name) + ".json"), body) &&
             writeFile(dir / (std::string(d.name) + "-small.json"), small) && ok;
        if (std::string_view(d.name) == "league" && std::string_view(d.kind) == "fixtures") {
            ok = reminders(object, out) && ok;
        }
    }
    ok = settingsStore(out) && ok;
    // Inputs that once broke a target stay in its corpus, so every run starts from them.
    const struct {
        const char* kind;
        const char* name;
        std::string_view bytes;
    } regressions[] = {
        // A backslash before a quote outside any string: the layout-free form once opened a
        // string there that the parser does not.
        {"fixtures", "stray-backslash", "\\\"\"{\n"},
    };
    for (const auto& r : regressions) {
        ok = writeFile(out / r.kind / (std::string(r.name) + ".json"), std::string(r.bytes)) && ok;
    }
    if (!ok) {
        std::cerr << "velmora_fuzz_seeds: cannot write the corpus in " << out.string() << "\n";
        return 1;
    }
    return 0;
}
