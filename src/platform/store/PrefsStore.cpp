/*
 * Keeps preferences in a map in memory and writes changes to a SQLite file in batches. Getters
 * read values_ only; setters change it at once and note the change in pending_, which tick()
 * commits after about a second, save() commits with a sync to disk, and the destructor commits
 * last. commitPending opens the file if need be, writes one transaction and drops the pending
 * changes only once that succeeds, so a locked file is retried later. A damaged or foreign file is
 * renamed and a fresh one started. An empty path means memory only.
 */
#include "platform/store/PrefsStore.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqliteDb.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace mh {
namespace {

constexpr double kCommitDelaySeconds = 1.0;
// Sixty frames of 1/60 s add up to a hair under one second in floating point.
constexpr double kCommitDelaySlack = 1e-6;
// A second instance of the game holding the write lock should not stall a frame for long.
constexpr int kBusyTimeoutMs = 200;
// Must equal the user_version that kCreateSchema sets, or the next start takes the game's own file
// for an unknown layout and moves it aside.
constexpr int kSchemaVersion = 1;
constexpr std::int64_t kIntType = 0;
constexpr std::int64_t kStringType = 1;

// STRICT plus the CHECK keeps a row's value in line with its type column.
constexpr const char* kCreateSchema = R"sql(
BEGIN;
CREATE TABLE prefs (
    key TEXT PRIMARY KEY NOT NULL,
    type INTEGER NOT NULL,
    value ANY NOT NULL,
    CHECK ((type = 0 AND typeof(value) = 'integer'
                AND value BETWEEN -2147483648 AND 2147483647)
        OR (type = 1 AND typeof(value) = 'text'))
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 1;
COMMIT;
)sql";

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

bool isDamage(int rc) {
    // Extended codes keep the primary one in the low byte: SQLITE_CORRUPT_VTAB, 267, gives 267 &
    // 0xff = 11, SQLITE_CORRUPT. A busy lock or an I/O error is not damage, so the file stays in
    // place.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

} // namespace

struct PrefsStore::Connection {
    // Declared first so the statements are finalized before the connection closes.
    std::unique_ptr<SqliteDb> db;
    // Both are set before openConnection hands a connection out, so writePending uses them
    // unchecked.
    std::optional<SqliteStatement> upsert;
    std::optional<SqliteStatement> erase;
};

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    spareNodes_.reserve(kSpareNodes);
    // Show the saved progress even when the file cannot be written, or the game would build on
    // an empty store and write that over the file once it can.
    if (!file_.empty() && !ensureOpen() && !blocked_) values_ = readOnly();
}

PrefsStore::~PrefsStore() {
    commit();
    Prefs::detach(this);
}

int PrefsStore::getInt(const std::string& key) const {
    return getInt(key, 0);
}

// An entry that holds a string counts as missing here: the default comes back and nothing is
// converted.
int PrefsStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void PrefsStore::setInt(const std::string& key, int value) {
    set(key, value);
}

std::string PrefsStore::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void PrefsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

bool PrefsStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void PrefsStore::deleteKey(const std::string& key) {
    values_.erase(key);
    // The nullopt stands for a deletion still to be written; without it the row would come back
    // from the file at the next start.
    markPending(key, std::nullopt);
}

void PrefsStore::deleteAll() {
    values_.clear();
    // Changes made before the wipe no longer matter. The flag makes writePending empty the table
    // first, so set a, deleteAll, set b leaves only b.
    clearPending();
    clearPending_ = true;
}

void PrefsStore::set(const std::string& key, Value value) {
    values_[key] = value;
    markPending(key, std::move(value));
}

// Keeps one entry per key, the latest: setting a counter to 1, 2 and 3 before a commit writes a
// single row with 3. New entries reuse map nodes that clearPending put by, which saves allocating
// them again.
void PrefsStore::markPending(const std::string& key, std::optional<Value> value) {
    if (auto it = pending_.find(key); it != pending_.end()) {
        it->second = std::move(value);
        return;
    }
    if (spareNodes_.empty()) {
        pending_.emplace(key, std::move(value));
        return;
    }
    PendingMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    // A node outside the map may change its key, and the search above found the key absent, so the
    // insert succeeds.
    node.key() = key;
    node.mapped() = std::move(value);
    pending_.insert(std::move(node));
}

// Moves the nodes to spareNodes_ instead of freeing them. The clearPending_ flag is left alone:
// deleteAll sets it afterwards, commitPending resets it.
void PrefsStore::clearPending() {
    while (!pending_.empty())
        spareNodes_.push_back(pending_.extract(pending_.begin()));
}

void PrefsStore::save() {
    commitPending(true);
}

void PrefsStore::commit() {
    commitPending(false);
}

void PrefsStore::tick(double realSeconds) {
    if (!hasPendingChanges()) {
        pendingSeconds_ = 0.0;
        return;
    }
    // Time runs from the first tick that sees a change, and later changes do not restart it, so
    // steady writing is still committed about once a second.
    if (realSeconds > 0.0) pendingSeconds_ += realSeconds;
    if (pendingSeconds_ >= kCommitDelaySeconds - kCommitDelaySlack) commit();
}

bool PrefsStore::hasPendingChanges() const {
    return clearPending_ || !pending_.empty();
}

std::vector<PrefsEntry> PrefsStore::entries() const {
    std::vector<PrefsEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out.push_back({key, true, *i, {}});
        } else {
            out.push_back({key, false, 0, std::get<std::string>(value)});
        }
    }
    return out;
}

void PrefsStore::commitPending(bool durable) {
    // A failed attempt waits a full delay again before tick retries it.
    pendingSeconds_ = 0.0;
    // Without a file values_ is the only copy and already up to date.
    if (file_.empty()) {
        clearPending();
        clearPending_ = false;
        return;
    }
    // A save() with nothing new still has work to do if the last commit was made without a sync.
    if (!hasPendingChanges() && !(durable && unsynced_)) return;
    if (!ensureOpen()) return;

    std::string error;
    const bool ok = hasPendingChanges() ? writePending(durable, error) : syncCommitted(error);
    if (!ok) {
        reportFailure("could not be saved (" + error + ")");
        return;
    }
    // Reached only after success: a failed transaction leaves none of its changes in the file, so
    // all of them must be written again.
    clearPending();
    clearPending_ = false;
    unsynced_ = !durable;
    reportRecovery();
}

bool PrefsStore::writePending(bool durable, std::string& error) {
    SqliteDb& db = *conn_->db;
    // In WAL mode NORMAL does not sync at each commit and FULL does. SQLite refuses to change this
    // inside a transaction, so it is raised before BEGIN and lowered after the end.
    if (durable) db.exec("PRAGMA synchronous = FULL");
    // IMMEDIATE takes the write lock now, so a lock held by another instance shows here, after the
    // busy timeout, and not halfway through the rows.
    int rc = db.exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && clearPending_) rc = db.exec("DELETE FROM prefs");
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            SqliteStatement& erase = *conn_->erase;
            rc = erase.bindText(1, key);
            if (rc == SQLITE_OK) rc = erase.step();
            // Reset even after a failure: a stepped statement cannot be bound again until then.
            erase.reset();
        } else {
            SqliteStatement& upsert = *conn_->upsert;
            rc = upsert.bindText(1, key);
            if (rc == SQLITE_OK) {
                if (const int* i = std::get_if<int>(&*value)) {
                    rc = upsert.bindInt(2, kIntType);
                    if (rc == SQLITE_OK) rc = upsert.bindInt(3, *i);
                } else {
                    rc = upsert.bindInt(2, kStringType);
                    if (rc == SQLITE_OK) rc = upsert.bindText(3, std::get<std::string>(*value));
                }
            }
            if (rc == SQLITE_OK) rc = upsert.step();
            upsert.reset();
        }
        // A finished step reports SQLITE_DONE, while the loop goes on only with SQLITE_OK.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) {
        // Read before the ROLLBACK, which replaces the connection's last error.
        error = db.errorMessage();
        // SQLite may already have rolled back on an I/O error; a second rollback would fail.
        if (db.inTransaction()) db.exec("ROLLBACK");
    }
    if (durable) db.exec("PRAGMA synchronous = NORMAL");
    return rc == SQLITE_OK;
}

bool PrefsStore::syncCommitted(std::string& error) {
    // In WAL mode a checkpoint syncs the log first, which makes every earlier commit durable.
    SqliteDb& db = *conn_->db;
    if (db.exec("PRAGMA wal_checkpoint(PASSIVE)") == SQLITE_OK) return true;
    error = db.errorMessage();
    return false;
}

// Runs at construction and again at commits, so a file that was locked at the start can still open
// later. blocked_ ends such attempts for the whole run.
bool PrefsStore::ensureOpen() {
    if (conn_) return true;
    if (file_.empty() || blocked_) return false;
    // A FIFO, device or folder there would block the first read for good, or is not ours.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    // A missing file passes, since SQLite creates it; so does a link to a regular file, because
    // status() follows links.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::error("Preferences file '" + file_.string() +
                   "' is not a regular file; starting with empty preferences that are not saved "
                   "this run");
        blocked_ = true;
        return false;
    }

    ValueMap loaded;
    std::string reason;
    OpenResult result = openConnection(conn_, loaded, reason);
    // Only damage moves the file away, and the second open then starts on a fresh one. A failure
    // such as a lock leaves the file where it is.
    if (result == OpenResult::Damaged) {
        if (!moveAside(reason)) {
            blocked_ = true;
            return false;
        }
        result = openConnection(conn_, loaded, reason);
    }
    if (result != OpenResult::Ok) {
        reportFailure("could not be opened (" + reason + ")");
        return false;
    }
    // The file is the truth, except for what changed while it could not be opened.
    ValueMap merged = clearPending_ ? ValueMap() : std::move(loaded);
    // A file with a=1 and b=2, merged with a pending a=5 and a deleted b, gives a=5 alone.
    // pending_ itself stays, since nothing has been written yet.
    for (auto& [key, value] : pending_) {
        if (value) {
            merged[key] = *value;
        } else {
            merged.erase(key);
        }
    }
    values_ = std::move(merged);
    return true;
}

PrefsStore::ValueMap PrefsStore::readOnly() const {
    // Plain read-only first, which sees the log of a crashed run; an immutable open needs no
    // shared-memory file, so it also reads from a folder where none can be created.
    std::string uri = "file:";
    for (char c : file_.string()) {
        // These three have a meaning in a URI: 100%.db becomes 100%25.db, the character's code
        // 0x25 split into the hex digits 2 and 5.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
        std::unique_ptr<SqliteDb> db;
        std::string error;
        if (SqliteDb::open(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db, error) != SQLITE_OK) {
            continue;
        }
        ValueMap values;
        // Opening can succeed on a file whose content cannot be read, because SQLite reads it
        // late; the rows decide. Each try starts with an empty map.
        if (readRows(*db, values)) return values;
    }
    return {};
}

// Hands the connection out only when everything has worked. On an early return the local conn
// closes the file, so moveAside renames one that is no longer open here.
PrefsStore::OpenResult PrefsStore::openConnection(std::unique_ptr<Connection>& out,
                                                  ValueMap& loaded, std::string& reason) const {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        reason = "cannot create folder '" + file_.parent_path().string() + "': " + ec.message();
        return OpenResult::Failed;
    }

    auto conn = std::make_unique<Connection>();
    int rc = SqliteDb::open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, conn->db,
                            reason);
    if (rc != SQLITE_OK) return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    SqliteDb& db = *conn->db;
    db.setBusyTimeout(kBusyTimeoutMs);
    // Reads the connection's last error, so it has to run before another call on db.
    auto fail = [&](int code) {
        reason = db.errorMessage();
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    };

    // Everything is checked before the first write, so a file that is not ours is moved aside
    // as it was. The first real read is here: a file that is no database fails it.
    const auto check = db.queryText("PRAGMA quick_check(1)", &rc);
    if (!check) return fail(rc);
    if (*check != "ok") {
        // The report spans lines; the log gets one.
        std::string report = *check;
        std::replace(report.begin(), report.end(), '\n', ' ');
        reason = "integrity check failed: " + report;
        return OpenResult::Damaged;
    }
    const auto version = db.queryText("PRAGMA user_version", &rc);
    if (!version) return fail(rc);
    // SQLite reports 0 for a new file, but also for another program's database that never set a
    // version; the object count below tells them apart.
    const bool fresh = *version == "0";
    if (fresh) {
        const auto objects = db.queryText("SELECT count(*) FROM sqlite_schema", &rc);
        if (!objects) return fail(rc);
        if (*objects != "0") {
            reason = "it holds other data than preferences";
            return OpenResult::Damaged;
        }
    } else if (*version != std::to_string(kSchemaVersion)) {
        reason = "unknown layout version " + *version;
        return OpenResult::Damaged;
    } else if (!db.prepare(kSelectAll, &rc)) {
        // The query was compiled, not run; a missing table or column is enough to fail that.
        reason = "unexpected layout: " + db.errorMessage();
        return OpenResult::Damaged;
    }

    const auto mode = db.queryText("PRAGMA journal_mode = WAL", &rc);
    if (!mode) return fail(rc);
    if (*mode != "wal") {
        Log::warning("Preferences file '" + file_.string() + "' runs in journal mode '" + *mode +
                     "' instead of 'wal'");
    }
    rc = db.exec("PRAGMA synchronous = NORMAL");
    if (rc != SQLITE_OK) return fail(rc);
    if (fresh) {
        // Table and version are created in one transaction: a crash in between leaves version 0
        // and no table, so the next start sees a fresh file again.
        rc = db.exec(kCreateSchema);
        if (rc != SQLITE_OK) {
            const OpenResult result = fail(rc);
            if (db.inTransaction()) db.exec("ROLLBACK");
            return result;
        }
    }

    conn->upsert = db.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = ?2, value = ?3");
    conn->erase = db.prepare("DELETE FROM prefs WHERE key = ?1");
    if (!conn->upsert || !conn->erase) return fail(rc);

    if (!readRows(db, loaded)) {
        rc = db.errorCode();
        return fail(rc);
    }
    out = std::move(conn);
    return OpenResult::Ok;
}

// Returns false when the query cannot be prepared or the scan breaks off. Rows that do not fit are
// counted and left out, but stay in the file.
bool PrefsStore::readRows(SqliteDb& db, ValueMap& out) const {
    auto rows = db.prepare(kSelectAll);
    if (!rows) return false;
    int rc;
    int skipped = 0;
    while ((rc = rows->step()) == SQLITE_ROW) {
        const std::int64_t type = rows->columnInt(1);
        if (type == kIntType && rows->columnType(2) == SQLITE_INTEGER) {
            // Read as 64 bits and checked before narrowing: 3000000000 is skipped, not wrapped to
            // a negative number.
            const std::int64_t value = rows->columnInt(2);
            if (value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                out[rows->columnText(0)] = static_cast<int>(value);
                continue;
            }
        } else if (type == kStringType && rows->columnType(2) == SQLITE_TEXT) {
            out[rows->columnText(0)] = rows->columnText(2);
            continue;
        }
        ++skipped;
    }
    if (rc != SQLITE_DONE) {
        // Part of the rows must not pass for all of them.
        out.clear();
        return false;
    }
    if (skipped > 0) {
        Log::warning("Preferences file '" + file_.string() + "': skipped " +
                     std::to_string(skipped) + " entries with a value that does not fit its type");
    }
    return true;
}

bool PrefsStore::moveAside(const std::string& reason) {
    const std::string stamp = ".corrupt-" + timestamp();
    std::filesystem::path aside = withSuffix(file_, stamp);
    std::error_code ec;
    // A rename would replace an existing file of that name, so a second case within the same
    // second gets -2 and the next -3.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = withSuffix(file_, stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::error("Preferences file '" + file_.string() + "' is unreadable (" + reason +
                   ") and could not be moved aside (" + ec.message() +
                   "); starting with empty preferences that are not saved this run");
        return false;
    }
    // Its log belongs to the damaged file: replayed into a fresh one it would do harm.
    for (const char* sidecar : {"-wal", "-journal"}) {
        const auto from = withSuffix(file_, sidecar);
        if (!std::filesystem::exists(from, ec)) continue;
        // Named after the moved file, so SQLite still finds the log beside it. If the move fails
        // the log is deleted, since the fresh file takes the old name.
        std::filesystem::rename(from, withSuffix(aside, sidecar), ec);
        if (ec) std::filesystem::remove(from, ec);
    }
    std::filesystem::remove(withSuffix(file_, "-shm"), ec);
    Log::error("Preferences file '" + file_.string() + "' is unreadable (" + reason +
               "); moved it to '" + aside.string() + "' and starting with empty preferences");
    return true;
}

void PrefsStore::reportFailure(const std::string& what) {
    // Logs the first of a run of failures only; tick retries about once a second and would fill
    // the log.
    if (failing_) return;
    failing_ = true;
    Log::error("Preferences file '" + file_.string() + "' " + what +
               "; changes are kept in memory and saved at the next chance");
}

// Called after a successful commit, so reopening the file alone does not end the failing state.
void PrefsStore::reportRecovery() {
    if (!failing_) return;
    failing_ = false;
    Log::info("Preferences file '" + file_.string() + "' saved again");
}

} // namespace mh
