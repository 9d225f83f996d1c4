#pragma once

#include "store/sqlite_connection.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::store {

// The app's settings store (`fileSqlite`): row 1 of PARAMETROS holds the load state, row 1 of
// NOTIFICACIONES the reminders switch and row 1 of IDIOMA the language code, in `db.sqlite` in
// the documents directory. One object per app, owned by the app context; the connection stays
// open for the object's lifetime.
//
// When the file cannot be opened the store logs one line and keeps its tables in memory for
// this launch, so the app still runs, on the settings written at start-up.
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

    // The open connection for the store's other tables; null before crearBD.
    SqliteConnection* connection() { return db_ ? &*db_ : nullptr; }

private:
    void execute(std::string_view sql, std::initializer_list<SqlValue> values = {});

    std::optional<SqliteConnection> db_;
    std::filesystem::path path_;
    bool persistent_ = false;
};

} // namespace velmora::store
