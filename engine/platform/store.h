// The key/value store ("stored settings"): integers and booleans under string keys,
// persisted in the data directory. Every change is written at once, atomically and durably,
// so a crash never loses a value that was set before it; a Batch gathers many changes into
// one such write. The format is documented in docs/store-format.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/status.h"

namespace eng {

class KeyValueStore {
public:
    /// Opens (or creates on first write) the store file at path. A missing file starts empty;
    /// a damaged one falls back to the backup, or to empty, with one log line, and is kept
    /// aside under "<path>.corrupt" rather than being overwritten.
    void open(const std::string& path);
    /// An in-memory store that writes nothing (for tests and the default director).
    void openInMemory();
    const std::string& getPath() const { return path_; }
    /// The backup file beside the store file: "<path>.bak" ("" in memory).
    std::string getBackupPath() const;

    /// The integer under key, or defaultValue when the key is absent or holds a boolean.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    /// Stores an integer; writes the file when the stored value changes.
    void setIntegerForKey(const std::string& key, int value);
    /// The boolean under key, or defaultValue when the key is absent or holds an integer.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    /// Stores a boolean; writes the file when the stored value changes.
    void setBoolForKey(const std::string& key, bool value);
    /// True when the key holds a value of either type.
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    /// Retries the write after an earlier one failed; true when the file holds every value.
    bool flush();

    /// While one lives, sets only change memory; when the last one ends the file is written
    /// once with every value, so a crash leaves all of the batch's changes or none.
    class Batch {
    public:
        /// Starts gathering the store's changes.
        explicit Batch(KeyValueStore& store);
        /// Writes them, when anything changed.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };

    /// Keys are non-empty printable ASCII without spaces; other keys are refused with a log line.
    static bool isValidKey(const std::string& key);

    using Value = std::variant<int, bool>;
    /// Reads a store file as it is on disk, changing nothing and logging nothing: its values,
    /// or why it cannot be used (a missing file is NotFound). For checks from outside.
    static Result<std::map<std::string, Value>> readValues(const std::string& path);
    /// The values a store file's bytes hold, or why they cannot be used.
    static Result<std::map<std::string, Value>> parseValues(std::string_view bytes);
    /// Every stored value, ordered by key (for the state dump).
    const std::map<std::string, Value>& values() const { return values_; }

private:
    void set(const std::string& key, Value value);
    bool persist();
    void recoverFromBackup(const std::string& problem, bool mayReplaceMain = true);

    std::string path_;
    std::map<std::string, Value> values_;
    std::string fileBytes_;  // what the store file holds, as read back or written; "" if none
    bool dirty_ = false;     // memory holds values the file lacks (in a batch, or a write failed)
    bool writeFailing_ = false;  // the last write failed and said so; quiet until one succeeds
    int batchDepth_ = 0;
};

}  // namespace eng
