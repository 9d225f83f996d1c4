#include "store/file_sqlite.h"

#include "platform/log/console_log.h"

#include <system_error>

namespace velmora::store {
namespace {

constexpr std::string_view kDatabaseFile = "db.sqlite";

std::string prepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return error.message();
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return "not a directory";
    }
    return {};
}

} // namespace

void FileSqlite::crearBD(const std::filesystem::path& documentsDir) {
    path_ = documentsDir / kDatabaseFile;
    persistent_ = false;
    db_.reset();

    std::string error = prepareFolder(documentsDir);
    if (error.empty()) {
        db_ = SqliteConnection::openFile(path_.string(), error);
    }
    if (db_) {
        persistent_ = true;
        return;
    }
    platform::logLine("Cannot open database " + path_.string() + " (" + error +
                      "); settings are kept in memory for this launch");
    std::string memoryError;
    db_ = SqliteConnection::openInMemory(memoryError);
}

void FileSqlite::execute(std::string_view sql, std::initializer_list<SqlValue> values) {
    if (db_) {
        db_->execute(sql, values);
    }
}

void FileSqlite::crearTablaParametros() {
    execute("CREATE TABLE IF NOT EXISTS PARAMETROS (idPARAM INTEGER PRIMARY KEY, DESCRIPCION "
            "TEXT, ESTADO INTEGER NOT NULL)");
}

void FileSqlite::deleteTablaParametros() {
    execute("DELETE FROM PARAMETROS");
}

void FileSqlite::insertDatosParametros(int row, std::string_view description, int state) {
    execute("INSERT OR IGNORE INTO PARAMETROS (idPARAM, DESCRIPCION, ESTADO) VALUES (?, ?, ?)",
            {row, description, state});
}

void FileSqlite::updateTablaParametros(int state, int row) {
    execute("UPDATE PARAMETROS SET ESTADO = ? WHERE idPARAM = ?", {state, row});
}

int FileSqlite::consultarTablaParametros(int row) {
    if (!db_) {
        return kMissingLoadState;
    }
    return db_->queryInt("SELECT ESTADO FROM PARAMETROS WHERE idPARAM = ?", "ESTADO", {row})
        .value_or(kMissingLoadState);
}

void FileSqlite::crearTablaNotificaciones() {
    execute("CREATE TABLE IF NOT EXISTS NOTIFICACIONES (idNOT INTEGER PRIMARY KEY, ESTADO "
            "INTEGER NOT NULL)");
}

void FileSqlite::insertDatosNotificaciones(int row, int state) {
    execute("INSERT OR IGNORE INTO NOTIFICACIONES (idNOT, ESTADO) VALUES (?, ?)", {row, state});
}

void FileSqlite::updateTablaNotificaciones(int state, int row) {
    execute("UPDATE NOTIFICACIONES SET ESTADO = ? WHERE idNOT = ?", {state, row});
}

int FileSqlite::consultarTablaNotificaciones() {
    if (!db_) {
        return kMissingReminders;
    }
    return db_->queryInt("SELECT ESTADO FROM NOTIFICACIONES WHERE idNOT = ?", "ESTADO", {1})
        .value_or(kMissingReminders);
}

void FileSqlite::crearTablaIdioma() {
    execute("CREATE TABLE IF NOT EXISTS IDIOMA (idIDIOMA INTEGER PRIMARY KEY, IDIOMA TEXT NOT "
            "NULL)");
}

void FileSqlite::insertDatosIdioma(int row, std::string_view language) {
    execute("INSERT OR IGNORE INTO IDIOMA (idIDIOMA, IDIOMA) VALUES (?, ?)", {row, language});
}

void FileSqlite::updateTablaIdioma(std::string_view language, int row) {
    execute("UPDATE IDIOMA SET IDIOMA = ? WHERE idIDIOMA = ?", {language, row});
}

std::string FileSqlite::consultarTablaIdioma() {
    if (!db_) {
        return std::string(kMissingLanguage);
    }
    return db_->queryText("SELECT IDIOMA FROM IDIOMA WHERE idIDIOMA = ?", "IDIOMA", {1})
        .value_or(std::string(kMissingLanguage));
}

void FileSqlite::crearTablaPartidos() {
    execute("CREATE TABLE IF NOT EXISTS PARTIDO (idPARTIDO INTEGER PRIMARY KEY, LOCAL TEXT, "
            "VISITANTE TEXT, RESUL_LOCAL INTEGER NULL, RESUL_VISITANTE INTEGER NULL, FECHA TEXT "
            "NULL, ESTADO TEXT)");
}

void FileSqlite::deleteTablaPartido() {
    execute("DELETE FROM PARTIDO");
}

} // namespace velmora::store
