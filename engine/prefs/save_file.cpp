#include "engine/prefs/save_file.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/value_conversion.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// Another process (a second copy of the game, the sqlite3 shell) may hold the lock briefly.
constexpr int kBusyTimeoutMs = 1000;
// Far more than the game ever writes (a few hundred keys): a save grown past it by hand is
// not loaded whole into memory.
constexpr std::size_t kMaxLoadedRows = 10000;

// ForeignWriteFormat: the rows loaded, but the file's header names a write format this SQLite
// does not know, so it opens read-only however writable the file is.
enum class Outcome { Ok, Unreadable, CannotOpen, ForeignWriteFormat };

struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

Attempt unreadable(std::string reason) { return {Outcome::Unreadable, std::move(reason)}; }

// Failures of the surroundings (locks, permissions, space, I/O, memory) or of this program are
// not the file's fault and must leave it where it is. Anything else is damage to its content
// and calls for setting it aside: besides NOTADB and CORRUPT, a header naming an unknown schema
// format reads as a plain SQLITE_ERROR ("unsupported file format").
bool notTheFilesFault(int primary) {
    switch (primary) {
        case SQLITE_INTERNAL:
        case SQLITE_MISUSE:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_PERM:
        case SQLITE_AUTH: return true;
        default: return false;
    }
}

Attempt sqliteFailure(sqlite3* db, int rc, std::string_view what) {
    const bool damaged = !notTheFilesFault(rc & 0xff);
    std::string reason{what};
    reason += ": ";
    reason += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {damaged ? Outcome::Unreadable : Outcome::CannotOpen, std::move(reason)};
}

// Owns one prepared statement and finalizes it on every way out of a scope. Finalizing null does
// nothing, so an unused or released Statement needs no special case.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    sqlite3_stmt* get() const { return stmt_; }
    // Hands the statement over; the caller must finalize it from now on.
    sqlite3_stmt* release() {
        sqlite3_stmt* stmt = stmt_;
        stmt_ = nullptr;
        return stmt;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The size is asked for after the text because fetching the text may convert the value and
    // change its length. Using the size also keeps any zero bytes inside the string.
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string{};
}

Attempt checkIntegrity(sqlite3* db) {
    Statement check;
    // The full check: the quick one skips the indexes, and a row missing from the key index
    // reads fine but makes every later write fail as malformed.
    int rc = check.prepare(db, "PRAGMA integrity_check(1)");
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "integrity check");
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc, "integrity check");
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return unreadable("integrity check: " + verdict);
    return {};
}

// The one table the game creates, as SQLite keeps its text.
constexpr std::string_view kPrefsTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";
constexpr std::string_view kPrefsKeyIndex = "sqlite_autoindex_prefs_1";

// Only the game's own schema: the prefs table as the game creates it and its key index. A
// trigger, a view, another index or table, a constraint or another key would make flushes
// fail or change what they write, so any of them makes the file unreadable like damage does.
// A file with no tables at all is a save that was created but never written.
Attempt checkSchema(sqlite3* db) {
    Statement objects;
    int rc = objects.prepare(db, "SELECT type, name, sql FROM sqlite_master");
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "reading the schema");
    bool table = false;
    bool keyIndex = false;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = columnText(objects.get(), 0);
        const std::string name = columnText(objects.get(), 1);
        const bool hasSql = sqlite3_column_type(objects.get(), 2) != SQLITE_NULL;
        if (type == "table" && name == "prefs" && columnText(objects.get(), 2) == kPrefsTable) {
            table = true;
        } else if (type == "index" && name == kPrefsKeyIndex && !hasSql) {
            keyIndex = true;
        } else if (name == "prefs") {
            return unreadable("prefs is not the game's table (" + (hasSql ? columnText(objects.get(), 2) : type) + ")");
        } else {
            return unreadable("the schema has a " + type + " \"" + name + "\" the game does not make");
        }
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc, "reading the schema");
    if (table != keyIndex) return unreadable("the prefs table has no key index");
    return {};
}

// Hand-edited saves may hold a number in another form than its kind says (5.0 or "5" for an
// int); it reads when it converts exactly.
std::optional<Value> decodeValue(std::string_view kind, sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (kind == "int") {
        if (type == SQLITE_TEXT) return intFromText(columnText(row, column));
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return std::nullopt;
        if (type == SQLITE_FLOAT) return intFromDouble(sqlite3_column_double(row, column));
        const sqlite3_int64 v = sqlite3_column_int64(row, column);
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return Value{static_cast<std::int32_t>(v)};
    }
    if (kind == "float") {
        if (type == SQLITE_TEXT) return floatFromText(columnText(row, column));
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        const double v = sqlite3_column_double(row, column);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
        return Value{static_cast<float>(v)};
    }
    if (kind == "string") {
        if (type != SQLITE_TEXT) return std::nullopt;
        return Value{columnText(row, column)};
    }
    return std::nullopt;
}

// A row this version cannot use (an unknown kind from a newer version, a value that does not
// fit its kind) is logged and left in the file as it is; the other rows load.
// Past kMaxLoadedRows the rest stay in the file and `partial` says so.
Attempt loadRows(sqlite3* db, const fs::path& file, Table& rows, bool& partial) {
    if (sqlite3_table_column_metadata(db, nullptr, "prefs", "key", nullptr, nullptr, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return {};  // fresh save
    Statement select;
    // In the order written: the game's own rows come before anything added to the file later.
    int rc = select.prepare(db, "SELECT key, kind, value FROM prefs ORDER BY rowid");
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "reading the prefs");
    std::size_t read = 0;
    auto leaveAlone = [&](const std::string& what) {
        log::warning("Preferences: in " + file.string() + ", " + what + "; the row is left as it is");
    };
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (++read > kMaxLoadedRows) {
            log::warning("Preferences: " + file.string() + " holds more than " + std::to_string(kMaxLoadedRows) +
                         " rows; the rest stay in the file and are read only when asked for");
            partial = true;
            rc = SQLITE_DONE;
            break;
        }
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            leaveAlone("a key is not text");
            continue;
        }
        std::string key = columnText(select.get(), 0);
        std::string kind = columnText(select.get(), 1);
        if (kind != "int" && kind != "float" && kind != "string") {
            leaveAlone("\"" + key + "\" has the kind \"" + kind + "\", unknown to this version");
            continue;
        }
        std::optional<Value> value = decodeValue(kind, select.get(), 2);
        if (!value) {
            leaveAlone("the value of \"" + key + "\" does not match its kind \"" + kind + "\"");
            continue;
        }
        rows.insert_or_assign(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc, "reading the prefs");
    return {};
}

// WAL with full sync: a committed flush is on the disk before flush() returns, so it survives
// the process being killed (and a power cut). If WAL is unavailable the rollback journal,
// also fully synced, gives the same guarantee.
Attempt prepareForWriting(sqlite3* db) {
    char* message = nullptr;
    // The columns created here must agree with the layout text in checkSchema, or a save made by
    // this code would be refused the next time it is opened.
    const int rc = sqlite3_exec(db,
                                "PRAGMA journal_mode=WAL;"
                                "PRAGMA synchronous=FULL;"
                                "CREATE TABLE IF NOT EXISTS prefs("
                                "key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);",
                                nullptr, nullptr, &message);
    // The text is not needed, as sqliteFailure asks the connection itself, but it has to be freed.
    // Freeing null is harmless.
    sqlite3_free(message);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "preparing the save");
    return {};
}

// The header's write version (byte 18): 1 rollback journal, 2 WAL; anything above makes SQLite
// treat the file as read-only.
bool namesForeignWriteFormat(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    return static_cast<unsigned char>(header[18]) > 2;
}

// SQLite reads a name starting "file:" as a URI; an absolute path never does.
std::string absolutePath(const fs::path& file) {
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    return ec ? "./" + file.string() : path.string();
}

Attempt openAndLoad(const fs::path& file, Table& rows, sqlite3*& db, bool& partial) {
    const std::string path = absolutePath(file);
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    for (auto step : {checkIntegrity, checkSchema}) {
        Attempt attempt = step(db);
        if (attempt.outcome != Outcome::Ok) return attempt;
    }
    Table loadedRows;
    partial = false;
    Attempt loaded = loadRows(db, file, loadedRows, partial);
    if (loaded.outcome != Outcome::Ok) return loaded;
    rows = std::move(loadedRows);
    Attempt prepared = prepareForWriting(db);
    if (prepared.outcome == Outcome::CannotOpen && namesForeignWriteFormat(file))
        return {Outcome::ForeignWriteFormat, prepared.reason};
    return prepared;
}

std::string fileUri(const fs::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : absolutePath(file)) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

// For a save we may not write (read-only file or folder): WAL needs write access even to read,
// so read the main file as it stands.
bool loadReadOnly(const fs::path& file, Table& rows) {
    sqlite3* db = nullptr;
    bool partial = false;  // a save that can only be read is never written: what was not loaded stays
    bool loaded = sqlite3_open_v2(fileUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                  SQLITE_OK;
    Table loadedRows;
    if (loaded) loaded = checkIntegrity(db).outcome == Outcome::Ok && checkSchema(db).outcome == Outcome::Ok &&
                         loadRows(db, file, loadedRows, partial).outcome == Outcome::Ok;
    sqlite3_close_v2(db);
    if (loaded) rows = std::move(loadedRows);
    return loaded;
}

void closeDatabase(sqlite3*& db) {
    sqlite3_close_v2(db);
    // Cleared so that the handle can be passed to another open, and a second close does nothing.
    db = nullptr;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    // Appending with += extends the file name itself, giving "save-wal" from "save"; the /
    // operator would name something inside a folder.
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// The journal files go along with the save so that the aside copy still opens as it was and a
// stale journal is never replayed into the fresh save.
std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    const fs::path base = withSuffix(file, ".corrupt-" + timestamp());
    fs::path aside = base;
    std::error_code ec;
    for (int counter = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++counter) {
        // Appended rather than "-" + to_string(): GCC 12 at -O3 warns falsely (-Wrestrict) on
        // a literal prefixed to a temporary string.
        std::string suffix = "-";
        suffix += std::to_string(counter);
        aside = withSuffix(base, suffix);
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* journal : {"-wal", "-journal"}) {
        const fs::path from = withSuffix(file, journal);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, withSuffix(aside, journal), ec);
        if (ec) {
            error = "moving " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    fs::remove(withSuffix(file, "-shm"), ec);  // only an index of the WAL; rebuilt on open
    return aside;
}

// Reading a FIFO or a device in place of the save (or of its journal) would wait forever.
std::optional<fs::path> notARegularFile(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        const fs::path path = withSuffix(file, suffix);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) return path;
    }
    return std::nullopt;
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must
    // outlive the step. write clears the bindings before it moves on.
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    switch (kindOf(value)) {
        case ValueKind::Int: sqlite3_bind_int(stmt, index, std::get<std::int32_t>(value)); break;
        // Widening to double is exact, so the cast made on loading gives back the same float.
        case ValueKind::Float: sqlite3_bind_double(stmt, index, std::get<float>(value)); break;
        case ValueKind::String: bindText(stmt, index, std::get<std::string>(value)); break;
    }
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& file, Table& rows) {
    if (auto odd = notARegularFile(file)) {
        log::error("Preferences: cannot open the save " + file.string() + " (" + odd->string() +
                   " is not a regular file); progress of this session will not be saved");
        return nullptr;
    }
    sqlite3* db = nullptr;
    bool partial = false;
    Attempt attempt = openAndLoad(file, rows, db, partial);
    // Its values are read; set the file aside and carry them into a fresh save, or every later
    // flush would fail on a file nothing is wrong with but its header.
    Table carried;
    if (attempt.outcome == Outcome::ForeignWriteFormat) {
        carried = std::move(rows);
        attempt = unreadable("its header names a write format this version does not know");
    }
    if (attempt.outcome == Outcome::Unreadable) {
        closeDatabase(db);
        rows.clear();
        std::string error;
        const std::optional<fs::path> aside = setAside(file, error);
        if (!aside) {
            log::error("Preferences: the save " + file.string() + " cannot be read (" + attempt.reason +
                       ") and could not be moved aside (" + error + "); progress of this session will not be saved");
            rows = std::move(carried);
            return nullptr;
        }
        log::error("Preferences: the save " + file.string() + " cannot be read (" + attempt.reason +
                   "); it was moved to " + aside->string() + " and a fresh save was started");
        attempt = openAndLoad(file, rows, db, partial);
    }
    // A save that reads but cannot be written still shows this session the player's progress;
    // only the flushes fail.
    if (attempt.outcome != Outcome::Ok) {
        closeDatabase(db);
        if (attempt.outcome == Outcome::CannotOpen && fs::exists(file) && loadReadOnly(file, rows)) {
            log::error("Preferences: the save " + file.string() + " can only be read (" + attempt.reason +
                       "); progress of this session will not be saved");
            return nullptr;
        }
        log::error("Preferences: cannot open the save " + file.string() + " (" + attempt.reason +
                   "); progress of this session will not be saved");
        return nullptr;
    }

    std::unique_ptr<SaveFile> save{new SaveFile(db)};
    Statement upsert;
    Statement erase;
    int rc = upsert.prepare(db,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (rc == SQLITE_OK) rc = erase.prepare(db, "DELETE FROM prefs WHERE key = ?1");
    if (rc != SQLITE_OK) {
        log::error("Preferences: cannot open the save " + file.string() + " (" + sqlite3_errmsg(db) +
                   "); progress of this session will not be saved");
        return nullptr;
    }
    save->upsert_ = upsert.release();
    save->erase_ = erase.release();
    if (partial) {
        Statement select;
        if (select.prepare(db, "SELECT kind, value FROM prefs WHERE key = ?1") == SQLITE_OK) save->select_ = select.release();
    }
    if (!carried.empty()) {
        save->carry(carried, file);
        rows = std::move(carried);
    }
    return save;
}

void SaveFile::carry(const Table& rows, const fs::path& file) {
    std::vector<Change> changes;
    for (const auto& [key, value] : rows) changes.push_back({key, &value});
    std::string error;
    if (write(changes, error))
        log::info("Preferences: " + std::to_string(changes.size()) + " values carried into the fresh save " +
                  file.string());
    else
        log::error("Preferences: cannot carry the values into the fresh save " + file.string() + ": " + error);
}

std::optional<Value> SaveFile::read(std::string_view key) {
    if (!select_) return std::nullopt;
    bindText(select_, 1, key);
    std::optional<Value> value;
    if (sqlite3_step(select_) == SQLITE_ROW) value = decodeValue(columnText(select_, 0), select_, 1);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return value;
}

SaveFile::~SaveFile() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
}

// Applies all the changes or none: the first failure undoes the transaction and reports through
// error.
bool SaveFile::write(const std::vector<Change>& changes, std::string& error) {
    auto fail = [&](std::string_view what, sqlite3_stmt* stmt) {
        // Copied first, since the reset and the rollback below would replace the connection's
        // message.
        error = std::string(what) + ": " + sqlite3_errmsg(db_);
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
        // SQLite ends the transaction by itself on some errors. Autocommit is then back on, and a
        // ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // Takes the write lock at the start, so waiting for another process happens here, within the
    // busy timeout, and not halfway through the changes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("begin", nullptr);
    for (const Change& change : changes) {
        // A null value means deletion, which uses the key alone. Deleting a key that has no row
        // also ends in SQLITE_DONE, so it is not an error.
        sqlite3_stmt* stmt = change.value ? upsert_ : erase_;
        bindText(stmt, 1, change.key);
        if (change.value) {
            bindText(stmt, 2, kindName(kindOf(*change.value)));
            bindValue(stmt, 3, *change.value);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail("writing \"" + std::string(change.key) + "\"", stmt);
        // A statement must be reset before it can take new values, and clearing them drops the
        // pointers to this change's text.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    // A failed commit can leave the transaction open, so it goes through fail as well, which rolls
    // it back and leaves the connection ready for the next flush.
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit", nullptr);
    return true;
}

}  // namespace engine::prefs
