#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mh {

struct PrefsEntry {
    std::string key;
    bool isInt;
    int intValue;
    std::string stringValue;
};

/// SQLite-backed key/value store of 32-bit ints and strings.
///
/// Reads are served from memory: everything is loaded on open. Writes stay in memory until a
/// commit point (save, commit, tick after about a second, destruction), which writes them all in
/// one transaction, so a crash leaves the last committed state and never a part of one. A key
/// holds one value: setting an int over a string (or the other way round) replaces it.
class SqliteDb;

class PrefsStore {
public:
    /// An empty path keeps everything in memory and never writes a file.
    explicit PrefsStore(std::filesystem::path file);
    /// Commits what is pending.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Absent (or holding a string) reads 0.
    int getInt(const std::string& key) const;
    /// Absent (or holding a string) reads defaultValue.
    int getInt(const std::string& key, int defaultValue) const;
    void setInt(const std::string& key, int value);
    /// Absent (or holding an int) reads "".
    std::string getString(const std::string& key) const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    /// "Save now": commits at once and waits until the data is on permanent storage.
    void save();
    /// A commit point (scene change, application pause, quit); may not be synced to the disk yet
    /// when it returns, but survives a crash of the process.
    void commit();
    /// Once a frame with unscaled time: commits once changes have waited about a second.
    void tick(double realSeconds);
    bool hasPendingChanges() const;

    /// Every key with its value, sorted by key.
    std::vector<PrefsEntry> entries() const;
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, std::string>;
    using ValueMap = std::map<std::string, Value>;
    struct Connection;
    enum class OpenResult { Ok, Damaged, Failed };

    bool ensureOpen();
    OpenResult openConnection(std::unique_ptr<Connection>& out, ValueMap& loaded,
                              std::string& reason) const;
    bool readRows(SqliteDb& db, ValueMap& out) const;
    ValueMap readOnly() const;
    bool moveAside(const std::string& reason);
    void commitPending(bool durable);
    bool writePending(bool durable, std::string& error);
    bool syncCommitted(std::string& error);
    void reportFailure(const std::string& what);
    void reportRecovery();
    void set(const std::string& key, Value value);
    void markPending(const std::string& key, std::optional<Value> value);
    void clearPending();

    using PendingMap = std::map<std::string, std::optional<Value>>;
    std::filesystem::path file_;
    ValueMap values_;
    /// Changes since the last commit: a value to store, or nothing for a deleted key.
    PendingMap pending_;
    /// Nodes of committed changes, kept for the next ones: a key set during play (the coins at
    /// a checkpoint) allocates nothing once it has been committed.
    std::vector<PendingMap::node_type> spareNodes_;
    static constexpr std::size_t kSpareNodes = 32; // more than a level sets between commits
    bool clearPending_ = false;
    double pendingSeconds_ = 0.0;
    /// Committed with synchronous=NORMAL and not yet synced to the disk.
    bool unsynced_ = false;
    /// A failure has been logged and no commit has succeeded since: stay quiet until one does.
    bool failing_ = false;
    /// The file is damaged and could not be moved aside: never write over it.
    bool blocked_ = false;
    std::unique_ptr<Connection> conn_;
};

} // namespace mh
