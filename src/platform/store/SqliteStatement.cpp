/*
 * Forwards binding, stepping and column reads to one owned sqlite3_stmt. Bind first, step until
 * there are no more rows, read columns only while step has just given a row, and reset before
 * binding again. Parameter indexes start at 1, column indexes at 0.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

namespace mh {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqliteStatement::SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}

int SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    return sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int SqliteStatement::bindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_.get(), index, value);
}

int SqliteStatement::step() {
    return sqlite3_step(stmt_.get());
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_.get());
    // sqlite3_reset alone keeps the bindings; once cleared, a parameter not bound again reads as
    // NULL.
    sqlite3_clear_bindings(stmt_.get());
}

int SqliteStatement::columnType(int column) const {
    // Ask for the type before columnText, whose conversion can leave it undefined.
    return sqlite3_column_type(stmt_.get(), column);
}

std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}

std::string SqliteStatement::columnText(int column) const {
    // Text first, then its length: the byte count is only valid after the conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    const int size = sqlite3_column_bytes(stmt_.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

} // namespace mh
