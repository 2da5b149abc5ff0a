#pragma once

#include "platform/store/SqliteStatement.h"

#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace mh {

/// One SQLite connection; closed when it goes away. Calls return SQLite result codes.
class SqliteDb {
public:
    /// Opens a database by file name or "file:" URI with SQLITE_OPEN_* flags.
    static int open(const std::string& name, int flags, std::unique_ptr<SqliteDb>& out,
                    std::string& error);

    void setBusyTimeout(int milliseconds);
    /// Runs statements that return no rows the caller needs.
    int exec(const char* sql);
    /// Nothing on failure; errorMessage() says why.
    std::optional<SqliteStatement> prepare(const char* sql, int* rc = nullptr);
    /// The first column of the first row as text, or nothing on failure.
    std::optional<std::string> queryText(const char* sql, int* rc = nullptr);
    bool inTransaction() const;
    std::string errorMessage() const;
    int errorCode() const;

private:
    explicit SqliteDb(sqlite3* db);
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

} // namespace mh
