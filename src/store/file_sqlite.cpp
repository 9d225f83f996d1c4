// SPDX-License-Identifier: MIT
#include "store/file_sqlite.h"

#include "platform/log/console_log.h"
#include "store/table_definitions.h"
#include "store/table_repair.h"

#include <system_error>

namespace velmora::store {
namespace {

constexpr std::string_view kDatabaseFile = "db.sqlite";

// What says the file cannot take a change now, as opposed to a statement that is wrong.
bool isStorageFailure(int code) {
    // A locked database (SQLITE_BUSY) is not in the list, so it counts as a failed statement and
    // does not move the settings to memory.
    return code == SQLITE_READONLY || code == SQLITE_FULL || code == SQLITE_IOERR ||
           code == SQLITE_CANTOPEN || code == SQLITE_PERM;
}

// Answers an empty string when the folder is ready, otherwise the reason it is not. A folder that
// already exists is no error.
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
    unsaved_.reset();
    salvaged_.reset();
    db_.reset();

    if (std::string error = prepareFolder(documentsDir); !error.empty()) {
        platform::logLine("Cannot open database " + path_.string() + " (" + error +
                          "); settings are kept in memory for this launch");
        keepInMemory(error);
        cannotSave(documentsDir);
        return;
    }
    if (std::string error = openFile(); !persistent_) {
        platform::logLine("Cannot open database " + path_.string() + " (" + error +
                          "); settings are kept in memory for this launch");
        if (!db_) {
            keepInMemory(error);
        }
        cannotSave(path_);
        return;
    }
    if (db_->readOnly()) {
        keepInMemory("the file is read-only");
    }
    repairTables();
}

std::string FileSqlite::openFile() {
    std::string error;
    bool damaged = false;
    db_ = SqliteConnection::openFile(path_.string(), error, damaged);
    if (db_) {
        if (auto problem = db_->damage()) {
            damaged = true;
            error = *problem;
            db_.reset();
        }
    }
    if (!damaged) {
        persistent_ = db_.has_value();
        return error;
    }
    auto damagedCopy = DamagedFile::readCopy(path_);
    std::string moveError;
    const auto aside = DamagedFile::moveAside(path_, moveError);
    if (!aside) {
        // What could be read still counts for this launch.
        keepInMemory(error);
        static_cast<void>(salvage(damagedCopy));
        return "not a database (" + error + ") and it cannot be moved aside: " + moveError;
    }
    platform::logLine("Database " + path_.string() + " is damaged (" + error + "); moved to " +
                      aside->string() + " and a fresh one made");
    db_ = SqliteConnection::openFile(path_.string(), error, damaged);
    persistent_ = db_.has_value();
    if (db_) {
        salvaged_ = salvage(damagedCopy);
        if (replacedListener_) {
            replacedListener_(*salvaged_);
        }
    }
    return error;
}

std::vector<SalvagedTable> FileSqlite::salvage(std::optional<SqliteConnection>& damaged) {
    if (!damaged || !db_) {
        return {};
    }
    return TableSalvage(*damaged, *db_).copyAll();
}

void FileSqlite::repairTables() {
    TableRepair repair(*db_);
    if (repair.repairAll() || !persistent_ || !isStorageFailure(repair.failure())) {
        return;
    }
    // The file refused the repair, so it is done again on the copy in memory. That takes a new
    // TableRepair, as the first was made for the connection just replaced.
    keepInMemory(sqlite3_errstr(repair.failure()));
    TableRepair(*db_).repairAll();
}

// Copies what the current connection holds, if there is one, into a new database in memory and
// goes on with that. If memory cannot be opened either, db_ and persistent_ stay as they are.
void FileSqlite::keepInMemory(const std::string& reason) {
    std::string error;
    auto memory = SqliteConnection::openInMemory(error);
    if (!memory) {
        platform::logLine("Cannot keep the settings in memory either: " + error);
        return;
    }
    if (db_) {
        // Undoes a half-done transaction so that its first writes do not end up in the copy;
        // transaction() runs them again.
        if (db_->inTransaction()) {
            db_->execute("ROLLBACK");
        }
        if (!db_->copyInto(*memory)) {
            platform::logLine("Database " + path_.string() +
                              " could not be read whole; the rest starts from the defaults");
        }
    }
    // Only a switch away from a working file is reported here. crearBD calls this with persistent_
    // false when the opening failed, and does its own logging and reporting.
    const bool wasPersistent = persistent_;
    db_ = std::move(memory);
    persistent_ = false;
    if (wasPersistent) {
        platform::logLine("Database " + path_.string() + " takes no changes (" + reason +
                          "); this launch keeps its settings in memory");
        cannotSave(path_);
    }
}

// Reports just the first place until crearBD clears unsaved_, so later failures do not call the
// listener again.
void FileSqlite::cannotSave(const std::filesystem::path& where) {
    if (unsaved_) {
        return;
    }
    unsaved_ = where;
    if (cannotSaveListener_) {
        cannotSaveListener_(where);
    }
}

void FileSqlite::whenChangesCannotBeSaved(
    std::function<void(const std::filesystem::path&)> listener) {
    // The failure may come before anyone listens, so a listener set later is told at once.
    cannotSaveListener_ = std::move(listener);
    if (unsaved_ && cannotSaveListener_) {
        cannotSaveListener_(*unsaved_);
    }
}

void FileSqlite::whenDamagedFileReplaced(
    std::function<void(const std::vector<SalvagedTable>&)> listener) {
    replacedListener_ = std::move(listener);
    if (salvaged_ && replacedListener_) {
        replacedListener_(*salvaged_);
    }
}

bool FileSqlite::execute(std::string_view sql, std::initializer_list<SqlValue> values) {
    if (!db_) {
        return false;
    }
    if (db_->execute(sql, values)) {
        return true;
    }
    const int why = db_->lastErrorCode();
    if (persistent_ && isStorageFailure(why)) {
        keepInMemory(sqlite3_errstr(why));
        if (db_->execute(sql, values)) {
            return true;
        }
    }
    ++failures_;
    // Whatever refused it (a trigger, a view, a constraint), the user's change is not kept.
    if (persistent_) {
        cannotSave(path_);
    }
    return false;
}

void FileSqlite::transaction(const std::function<void()>& writes) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool persistent = persistent_;
        const int failures = failures_;
        execute("BEGIN IMMEDIATE");
        writes();
        if (failures_ != failures) {
            if (db_ && db_->inTransaction()) {
                db_->execute("ROLLBACK");
            }
            return;
        }
        execute("COMMIT");
        if (persistent_ == persistent) {
            return;
        }
    }
}

void FileSqlite::crearTablaParametros() {
    execute(kTablaParametros.create);
}

void FileSqlite::deleteTablaParametros() {
    execute("DELETE FROM PARAMETROS");
}

// OR IGNORE keeps a row that is already there, so repeating the insert does not reset a stored
// state. The row comes first here, but last in the update methods.
void FileSqlite::insertDatosParametros(int row, std::string_view description, int state) {
    execute("INSERT OR IGNORE INTO PARAMETROS (idPARAM, DESCRIPCION, ESTADO) VALUES (?, ?, ?)",
            {row, description, state});
}

void FileSqlite::updateTablaParametros(int state, int row) {
    execute("UPDATE PARAMETROS SET ESTADO = ? WHERE idPARAM = ?", {state, row});
}

// The default stands in both for a missing database and for a query that yields no value, so
// callers cannot tell the two apart.
int FileSqlite::consultarTablaParametros(int row) {
    if (!db_) {
        return kMissingLoadState;
    }
    return db_->queryInt("SELECT ESTADO FROM PARAMETROS WHERE idPARAM = ?", "ESTADO", {row})
        .value_or(kMissingLoadState);
}

void FileSqlite::crearTablaNotificaciones() {
    execute(kTablaNotificaciones.create);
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
    execute(kTablaIdioma.create);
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
    execute(kTablaPartido.create);
}

void FileSqlite::deleteTablaPartido() {
    execute("DELETE FROM PARTIDO");
}

} // namespace velmora::store
