#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace mh {

/// A prepared statement; finalized when it goes away. Calls return SQLite result codes.
class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* stmt);

    int bindText(int index, std::string_view text);
    int bindInt(int index, std::int64_t value);
    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    /// Ready to run again, with no bindings left over.
    void reset();

    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    std::string columnText(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

} // namespace mh
