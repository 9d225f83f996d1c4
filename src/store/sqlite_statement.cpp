// SPDX-License-Identifier: MIT
#include "store/sqlite_statement.h"

#include "platform/log/console_log.h"

#include <climits>

namespace velmora::store {
namespace {

bool bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *number) == SQLITE_OK;
    }
    const auto text = std::get<std::string_view>(value);
    // The bind call takes the length as an int, so a longer text is refused instead of being cut
    // by the cast.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive the
    // constructor.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql,
                                 std::initializer_list<SqlValue> values)
    : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        fail();
        return;
    }
    statement_.reset(raw);
    // SQLite numbers parameters from 1, not 0.
    int index = 1;
    for (const SqlValue& value : values) {
        if (!bindValue(raw, index++, value)) {
            fail();
            return;
        }
    }
    ok_ = true;
}

bool SqliteStatement::nextRow() {
    if (!ok_) {
        return false;
    }
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    return false;
}

bool SqliteStatement::run() {
    while (nextRow()) {
    }
    return ok_;
}

bool SqliteStatement::bindRow(const SqliteStatement& row) {
    if (!ok_ || !row.ok_) {
        return false;
    }
    const int count = sqlite3_column_count(row.statement_.get());
    for (int i = 0; i < count; ++i) {
        if (sqlite3_bind_value(statement_.get(), i + 1,
                               sqlite3_column_value(row.statement_.get(), i)) != SQLITE_OK) {
            fail();
            return false;
        }
    }
    return true;
}

void SqliteStatement::reset() {
    if (statement_) {
        sqlite3_reset(statement_.get());
        sqlite3_clear_bindings(statement_.get());
        ok_ = true;
    }
}

std::optional<int> SqliteStatement::columnIndex(std::string_view name) const {
    const int count = sqlite3_column_count(statement_.get());
    for (int i = 0; i < count; ++i) {
        if (const char* column = sqlite3_column_name(statement_.get(), i);
            column && name == column) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> SqliteStatement::intColumn(std::string_view name) const {
    const auto index = columnIndex(name);
    // sqlite3_column_int gives 0 for NULL, so the type is checked first to keep a NULL apart from
    // a stored 0.
    if (!index || sqlite3_column_type(statement_.get(), *index) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int(statement_.get(), *index);
}

std::optional<std::string> SqliteStatement::textColumn(std::string_view name) const {
    const auto index = columnIndex(name);
    if (!index || sqlite3_column_type(statement_.get(), *index) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), *index));
    // Asked after sqlite3_column_text, which may convert the value, so the count is that of the
    // UTF-8 text; using it also keeps embedded zero bytes.
    const int bytes = sqlite3_column_bytes(statement_.get(), *index);
    return std::string(text, static_cast<std::size_t>(bytes));
}

void SqliteStatement::fail() {
    ok_ = false;
    // Read at once, as the next call on this connection may replace the message.
    platform::logLine(std::string("Database error: ") + sqlite3_errmsg(db_));
}

} // namespace velmora::store
