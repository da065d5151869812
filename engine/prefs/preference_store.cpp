/*
 * Keeps typed values in a table in memory and sends only the changed keys to a SQLite save on a
 * flush. Reads, sets and deletes go through one lookup, which may first pull a row out of a save
 * that was loaded only in part. A set or delete marks its key in dirty_, and a flush turns each
 * mark into a write or, when the table no longer holds the key, a delete. The marks go only once
 * the whole batch is written, so a failed flush is repeated in full by the next. Even const reads
 * may change the table, without any locking.
 */
#include "engine/prefs/preference_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/save_file.h"
#include "engine/prefs/value_conversion.h"
#include "engine/core/number_text.h"

namespace engine::prefs {

namespace fs = std::filesystem;

// SaveFile writes these words to the kind column and compares them literally on loading, so
// changing one makes the rows already saved under it unreadable.
const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
    }
    return "?";
}

namespace {

// Bitwise for floats: -0 replaces 0, and a NaN written twice is written once.
bool sameValue(const Value& a, const Value& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa && fb) return bitCast<std::uint32_t>(*fa) == bitCast<std::uint32_t>(*fb);
    // Variants of different kinds are never equal, so replacing the int 5 with the float 5 counts
    // as a change and the new kind is saved.
    return a == b;
}

std::string describe(const Value& value) {
    switch (kindOf(value)) {
        case ValueKind::Int: return "the int " + std::to_string(std::get<std::int32_t>(value));
        case ValueKind::Float: {
            std::ostringstream text;
            text << std::get<float>(value);
            return "the float " + text.str();
        }
        case ValueKind::String: return "a string";
    }
    return "a value";
}

std::string countOfChanges(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& file) : file_(file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) log::error("Preferences: cannot create the folder " + file.parent_path().string() + ": " + ec.message());
    // The table may be filled even when this returns null, as for a save that can only be read. A
    // null save_ beside a non-empty file_ is what makes later flushes fail.
    save_ = SaveFile::open(file, table_);
}

PreferenceStore::~PreferenceStore() {
    const std::size_t pending = dirty_.size();
    // With changes pending for a file this also calls the flushed callback, so whatever that
    // captures must outlive the store.
    if (!flush())
        log::error("Preferences: lost " + countOfChanges(pending) + " that could not be saved to " + file_.string());
}

fs::path PreferenceStore::defaultDataDir() {
    fs::path base;
    // The XDG rules say a relative value is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // Null when the user has no entry in the password database.
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : nullptr;
        }
        if (home && *home) {
            base = fs::path(home) / ".local" / "share";
        } else {
            log::warning("Preferences: neither XDG_DATA_HOME nor HOME is set; saving in the working folder");
            base = ".";
        }
    }
    fs::path dir = base / "minigolf";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) log::error("Preferences: cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

// A dirty key missing from the table was deleted but may still be in the file, so it must not be
// read back. lookedUp_ is tested last because the test itself records the key, misses included.
const Value* PreferenceStore::find(std::string_view key) const {
    if (auto found = table_.find(key); found != table_.end()) return &found->second;
    // A save past the row cap: a key not loaded is read from the file once, when first asked.
    if (!save_ || !save_->partial() || dirty_.count(key) || !lookedUp_.emplace(key).second) return nullptr;
    std::optional<Value> stored = save_->read(key);
    if (!stored) return nullptr;
    return &table_.emplace(std::string(key), std::move(*stored)).first->second;
}

void PreferenceStore::set(std::string_view key, Value value) {
    // Loads the stored value first, so that setting an equal one is recognised as no change.
    find(key);
    auto found = table_.find(key);
    if (found == table_.end()) {
        table_.emplace(std::string(key), std::move(value));
    } else if (sameValue(found->second, value)) {
        return;  // nothing to write
    } else {
        found->second = std::move(value);
    }
    // A mark is not taken back: with 3 stored, setting 4 and then 3 still writes 3.
    dirty_.emplace(key);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, Value{value}); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, Value{value}); }
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, Value{std::string(value)});
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* found = find(key);
    if (!found) return defaultValue;
    // The converted number is not stored: a string "5" read here stays a string.
    if (auto value = readAsInt(*found)) return *value;
    warnUnreadable(key, *found, "an int");
    return defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const Value* found = find(key);
    if (!found) return defaultValue;
    if (auto value = readAsFloat(*found)) return *value;
    warnUnreadable(key, *found, "a float");
    return defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* found = find(key);
    if (!found) return std::string(defaultValue);
    // Numbers are not turned into text, so an int 5 read as a string gives the default and a
    // warning.
    if (const auto* value = std::get_if<std::string>(found)) return *value;
    warnUnreadable(key, *found, "a string");
    return std::string(defaultValue);
}

void PreferenceStore::warnUnreadable(std::string_view key, const Value& value, const char* wanted) const {
    // Once per key, whichever kind was asked for.
    if (!warned_.emplace(key).second) return;
    log::warning("Preferences: \"" + std::string(key) + "\" holds " + describe(value) + ", which does not read as " +
                 wanted + "; the default is used and the stored value is kept until the game writes this key");
}

bool PreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PreferenceStore::deleteKey(std::string_view key) {
    // Without this a key still only in a partly loaded file would look absent and its row would
    // survive the delete.
    find(key);
    auto found = table_.find(key);
    if (found == table_.end()) return;
    table_.erase(found);
    dirty_.emplace(key);
}

bool PreferenceStore::flush() {
    if (dirty_.empty()) return true;
    bool written = writeChanges();
    // Called after the marks and lastFlushError_ are updated, so the callback can read both.
    if (flushed && !file_.empty()) flushed(written);
    return written;
}

bool PreferenceStore::writeChanges() {
    if (file_.empty()) {
        dirty_.clear();
        return true;
    }
    if (!save_) {
        lastFlushError_ = "the save could not be opened for writing";
        log::error("Preferences: cannot flush to " + file_.string() + ": " + lastFlushError_ + "; " +
                   countOfChanges(dirty_.size()) + " kept in memory");
        return false;
    }
    std::vector<Change> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        auto found = table_.find(key);
        // Points into table_, which must stay unchanged until write() returns; null asks for a
        // delete.
        changes.push_back({key, found == table_.end() ? nullptr : &found->second});
    }
    std::string error;
    // A failed write is rolled back, so every mark has to stay.
    if (!save_->write(changes, error)) {
        lastFlushError_ = error;
        log::error("Preferences: flush to " + file_.string() + " failed (" + error + "); " +
                   countOfChanges(dirty_.size()) + " kept for the next flush");
        return false;
    }
    dirty_.clear();
    lastFlushError_.clear();
    return true;
}

// Shows the table as it is now, with sets and deletes that are not flushed yet.
std::vector<Entry> PreferenceStore::entries() const {
    std::vector<Entry> result;
    result.reserve(table_.size());
    for (const auto& [key, value] : table_) result.push_back({key, value});
    return result;
}

}  // namespace engine::prefs
