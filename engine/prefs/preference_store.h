#pragma once
// The player's save: a key -> value table kept in memory and written to SQLite on flush().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::prefs {

enum class ValueKind { Int, Float, String };

// The word stored in the kind column and shown by the headless `prefs` command.
const char* kindName(ValueKind kind);

// Alternatives in ValueKind order.
using Value = std::variant<std::int32_t, float, std::string>;

inline ValueKind kindOf(const Value& value) { return static_cast<ValueKind>(value.index()); }

struct Entry {
    std::string key;
    Value value;
    ValueKind kind() const { return kindOf(value); }
};

class SaveFile;

class PreferenceStore {
public:
    // In memory only: nothing is read or written. For tests and tools.
    PreferenceStore();
    // Opens (or creates) the save at `file`, creating its folder. A save that cannot be read
    // is renamed aside and the store starts empty. A save that cannot be opened for writing is
    // left alone (its values still load when it can be read) and every flush fails.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();  // flushes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // $XDG_DATA_HOME/minigolf, else ~/.local/share/minigolf; created when missing.
    static std::filesystem::path defaultDataDir();

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // A key that is absent reads as the default. A value of another kind reads when it converts
    // exactly (5.0 or "5" as an int; an int as a float up to 2^24); otherwise the default is
    // read, once logged, and the stored value stays until it is set.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    // Writes every change since the last successful flush in one transaction. On failure the
    // error is logged, the file keeps its last flushed state and the changes stay pending.
    bool flush();
    bool hasPendingChanges() const { return !dirty_.empty(); }
    // Why the last flush failed; empty once a flush succeeds.
    const std::string& lastFlushError() const { return lastFlushError_; }
    // Told after each flush of a save file that had changes to write, with whether they were
    // written: where the file itself is not yet durable (a browser's file system) the platform
    // layer persists it from here.
    std::function<void(bool written)> flushed;
    // The keys set or deleted since the last successful flush, sorted.
    std::vector<std::string> pendingKeys() const { return {dirty_.begin(), dirty_.end()}; }

    // Sorted by key. From a save past the row cap (10,000 rows): the rows loaded and those
    // read since, not every row of the file.
    std::vector<Entry> entries() const;
    // Empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }

private:
    bool writeChanges();
    // The value in memory, or from a save loaded only in part, read once; null when absent.
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void warnUnreadable(std::string_view key, const Value& value, const char* wanted) const;

    std::filesystem::path file_;
    std::unique_ptr<SaveFile> save_;
    mutable std::map<std::string, Value, std::less<>> table_;  // grows as a partial save is read
    std::set<std::string, std::less<>> dirty_;  // keys to write, or to delete when not in table_
    mutable std::set<std::string, std::less<>> warned_;  // keys already logged as unreadable
    std::string lastFlushError_;
    mutable std::set<std::string, std::less<>> lookedUp_;  // keys read from a partial save
};

}  // namespace engine::prefs
