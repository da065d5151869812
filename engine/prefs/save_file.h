#pragma once
// The SQLite side of the preference store: opening, checking and loading the save, and
// writing batches of changes. Used only by PreferenceStore.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

using Table = std::map<std::string, Value, std::less<>>;

struct Change {
    std::string_view key;
    const Value* value = nullptr;  // null: delete the key
};

class SaveFile {
public:
    // Loads the save at `file` into `rows`. An unreadable save is renamed aside (logged) and
    // replaced by a fresh one. Null when no usable save could be opened (logged).
    static std::unique_ptr<SaveFile> open(const std::filesystem::path& file, Table& rows);

    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // All changes in one transaction: either every change lands or none does.
    bool write(const std::vector<Change>& changes, std::string& error);
    // Whether rows were left unloaded (a save past the row cap); they are read one by one.
    bool partial() const { return select_ != nullptr; }
    // The stored value of a key that was not loaded; nullopt when absent or unusable.
    std::optional<Value> read(std::string_view key);

private:
    explicit SaveFile(sqlite3* db) : db_(db) {}
    // Writes rows read from a save that had to be set aside into this fresh one (logged).
    void carry(const Table& rows, const std::filesystem::path& file);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* select_ = nullptr;  // only for a partial load
};

}  // namespace engine::prefs
