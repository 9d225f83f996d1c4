// SPDX-License-Identifier: MIT
#pragma once

#include "store/damaged_file.h"
#include "store/sqlite_connection.h"
#include "store/table_salvage.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::store {

// The app's settings store (`fileSqlite`): row 1 of PARAMETROS holds the load state, row 1 of
// NOTIFICACIONES the reminders switch and row 1 of IDIOMA the language code, in `db.sqlite` in
// the documents directory. One object per app, owned by the app context; the connection stays
// open for the object's lifetime.
//
// The store mends what it can at open: a table whose columns are not the file format's is
// rebuilt, and a damaged file (not a database, cut short, or with pages that cannot be read) is
// moved aside for a fresh one, which gets every row of the file format's tables that can still
// be read from it; the listener given to whenDamagedFileReplaced hears what was kept. When the
// file cannot be written (read-only, disk full, a folder that takes no files) the store goes on
// in memory from what the file held, so every value stays as the user left it for this launch,
// and it says so once, to the listener given to whenChangesCannotBeSaved, which also hears of
// the first write the file refuses for any other reason.
class FileSqlite {
public:
    // Reads of a missing row (or of a store whose table is missing) answer these. Each is the
    // value a fresh install starts with, or the harmless one: load state 0 only costs a fresh
    // download; reminders on is the install default; an empty language code is no language,
    // so the translator leaves every text as the screens wrote it, and start-up can tell that
    // none was ever chosen.
    static constexpr int kMissingLoadState = 0;
    static constexpr int kMissingReminders = 1;
    static constexpr std::string_view kMissingLanguage = "";

    // Opens or creates `documentsDir/db.sqlite`, creating the folder when missing.
    void crearBD(const std::filesystem::path& documentsDir);

    // The database file chosen by crearBD (also when it fell back to memory).
    const std::filesystem::path& path() const { return path_; }
    // False before crearBD and when the settings live in memory only for this launch.
    bool isPersistent() const { return persistent_; }
    // Called once, with the folder or the file that takes no changes, as soon as the store
    // knows that changes cannot be saved (at once when it knows already).
    void whenChangesCannotBeSaved(std::function<void(const std::filesystem::path&)> listener);
    // Called once, with what each table kept, when crearBD found the file damaged and replaced
    // it with a fresh one (at once when it did already). A damaged file that cannot be moved
    // aside is salvaged into memory instead, and whenChangesCannotBeSaved tells of that.
    void whenDamagedFileReplaced(std::function<void(const std::vector<SalvagedTable>&)> listener);

    // Runs `writes` as one transaction, so a kill cannot leave half of them, and a write that
    // fails undoes the others. Should the file refuse them mid-way (read-only, full), they run
    // again in memory: they must only write.
    void transaction(const std::function<void()>& writes);

    void crearTablaParametros();
    void deleteTablaParametros();
    void insertDatosParametros(int row, std::string_view description, int state);
    void updateTablaParametros(int state, int row);
    int consultarTablaParametros(int row);

    void crearTablaNotificaciones();
    void insertDatosNotificaciones(int row, int state);
    void updateTablaNotificaciones(int state, int row);
    int consultarTablaNotificaciones();

    void crearTablaIdioma();
    void insertDatosIdioma(int row, std::string_view language);
    void updateTablaIdioma(std::string_view language, int row);
    std::string consultarTablaIdioma();

    void crearTablaPartidos();
    void deleteTablaPartido();

    // A write to one of the store's tables, as every setting is written: when the device
    // refuses it, the store goes on in memory and the write lands there.
    bool execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    // The open connection, for the reads of the store's other tables; null before crearBD.
    SqliteConnection* connection() { return db_ ? &*db_ : nullptr; }

private:
    // Opens path_, replacing a damaged file; answers why it could not, or nothing.
    std::string openFile();
    // Copies what `damaged` still holds into the open database; answers what each table kept.
    std::vector<SalvagedTable> salvage(std::optional<SqliteConnection>& damaged);
    void repairTables();
    // From here on the settings live in memory, starting from what the file holds.
    void keepInMemory(const std::string& reason);
    void cannotSave(const std::filesystem::path& where);

    std::optional<SqliteConnection> db_;
    std::filesystem::path path_;
    bool persistent_ = false;
    std::optional<std::filesystem::path> unsaved_;
    // Statements that failed, so a transaction knows whether to keep its writes.
    int failures_ = 0;
    std::function<void(const std::filesystem::path&)> cannotSaveListener_;
    std::optional<std::vector<SalvagedTable>> salvaged_;
    std::function<void(const std::vector<SalvagedTable>&)> replacedListener_;
};

} // namespace velmora::store
