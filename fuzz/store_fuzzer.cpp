// SPDX-License-Identifier: MIT
// The settings store on arbitrary database file bytes: each input becomes db.sqlite in a fresh
// documents folder, and the store opens it (mending its tables or moving it aside and salvaging
// what it can), then start-up's writes and the followed teams' reads and writes run on it.

#include "fuzz_folder.h"
#include "store/file_sqlite.h"
#include "store/follow_tables.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using namespace velmora::store;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = velmora::fuzz::FuzzFolder::path();
    std::error_code ignored;
    // The damaged files an earlier input left beside it go, so each input starts alike.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    {
        std::ofstream out(dir / "db.sqlite", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    FileSqlite store;
    store.crearBD(dir);
    store.crearTablaNotificaciones();
    store.insertDatosNotificaciones(1, 1);
    store.crearTablaIdioma();
    store.insertDatosIdioma(1, "es");
    store.transaction([&store] {
        store.crearTablaParametros();
        store.deleteTablaParametros();
        store.insertDatosParametros(1, "insertPartidos", 0);
        store.crearTablaPartidos();
        store.deleteTablaPartido();
    });
    FollowTables follow(store);
    follow.create();
    for (const std::string& team : follow.teams()) {
        follow.setFollowed(team, false);
    }
    follow.setFollowed("ARSENAL", true);
    for (SeenMatch seen : follow.seenMatches()) {
        seen.redCards += 1;
        follow.remember(seen);
    }
    follow.remember({"2018-12-11 ARSENAL CHELSEA", 1, 0, "En juego", 0});
    store.updateTablaIdioma("en", 1);
    store.updateTablaNotificaciones(0, 1);
    store.updateTablaParametros(1, 1);
    store.consultarTablaIdioma();
    store.consultarTablaNotificaciones();
    store.consultarTablaParametros(1);
    return 0;
}
