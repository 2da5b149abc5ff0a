/*
 * Wraps the SQLite C API so that the connection is closed by its owner and failures come back as
 * codes or empty optionals. A connection comes from open; prepare hands out statements that own
 * themselves, and queryText runs one of them for a single value. The error getters describe the
 * latest call, so read them before making another.
 */
#include "platform/store/SqliteDb.h"

#include <sqlite3.h>

namespace mh {

void SqliteDb::Close::operator()(sqlite3* db) const {
    // The v2 form puts off the release while statements are unfinalized, so a SqliteStatement may
    // outlive its SqliteDb.
    sqlite3_close_v2(db);
}

SqliteDb::SqliteDb(sqlite3* db) : db_(db) {}

int SqliteDb::open(const std::string& name, int flags, std::unique_ptr<SqliteDb>& out,
                   std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // SQLite hands back a handle even on failure; it must be closed either way.
    std::unique_ptr<SqliteDb> db(new SqliteDb(raw));
    if (rc != SQLITE_OK) {
        // raw is null when SQLite could not allocate a handle. The message is copied, as it goes
        // away with the connection.
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return rc;
    }
    // Primary codes only, so results compare directly with constants such as SQLITE_BUSY.
    sqlite3_extended_result_codes(raw, 0);
    out = std::move(db);
    return SQLITE_OK;
}

void SqliteDb::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

int SqliteDb::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

std::optional<SqliteStatement> SqliteDb::prepare(const char* sql, int* rc) {
    sqlite3_stmt* stmt = nullptr;
    const int result = sqlite3_prepare_v2(db_.get(), sql, -1, &stmt, nullptr);
    if (rc) *rc = result;
    if (result != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    return SqliteStatement(stmt);
}

std::optional<std::string> SqliteDb::queryText(const char* sql, int* rc) {
    auto stmt = prepare(sql, rc);
    if (!stmt) return std::nullopt;
    const int result = stmt->step();
    // An empty result leaves SQLITE_DONE in rc, which tells it from an error.
    if (rc) *rc = result == SQLITE_ROW ? SQLITE_OK : result;
    if (result != SQLITE_ROW) return std::nullopt;
    return stmt->columnText(0);
}

bool SqliteDb::inTransaction() const {
    return sqlite3_get_autocommit(db_.get()) == 0;
}

int SqliteDb::errorCode() const {
    return sqlite3_errcode(db_.get());
}

std::string SqliteDb::errorMessage() const {
    return sqlite3_errmsg(db_.get());
}

} // namespace mh
