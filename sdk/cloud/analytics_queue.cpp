/*
 * Keeps analytics events in a SQLite file until they are uploaded. append() numbers and stores an
 * event and trims the oldest beyond the cap, all in one transaction; takeBatch() renders the
 * oldest events as JSON lines and marks them in flight. The caller must end each batch with
 * confirm(), which deletes its rows, or release(), which keeps them, since no other batch is given
 * out before that. The mutex guards the connection and the in-flight mark, which lives only in
 * memory.
 */
#include "sdk/cloud/analytics_queue.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace sdk::cloud {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it gives up; the caller is
// blocked meanwhile.
constexpr int kBusyTimeoutMs = 1000;

struct Finalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Null when the SQL does not compile, for example because a table or column is missing; callers
// test for it before binding.
Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return nullptr;
    return Statement(stmt);
}

std::string text(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length, so that sqlite3_column_bytes counts the bytes of the
    // converted UTF-8 text. A NULL column reads as an empty string.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away before the statement
    // is stepped.
    sqlite3_bind_text64(stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs `body` in one immediate transaction; rolled back when it returns false or SQLite fails.
template <class Body>
bool transaction(sqlite3* db, Body body) {
    // IMMEDIATE takes the write lock up front, so nothing the body reads can be changed by another
    // connection before the commit.
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    if (body() && exec(db, "COMMIT")) return true;
    // After some errors, such as a full disk, SQLite may already have rolled back by itself;
    // autocommit is then on again and there is nothing left to undo.
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return false;
}

std::string newInstallId() {
    std::random_device entropy;
    std::string id;
    char hex[9] = {};
    for (int part = 0; part < 4; ++part) {
        // Zero padding keeps each part at eight digits (0x1f becomes "0000001f"), so an id has 32
        // characters; the ninth byte is the terminator.
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(entropy()));
        id += hex;
    }
    return id;
}

// "2027-01-04T11:02:32.875Z" as the store's second ("2027-01-04 11:02:32") and millisecond.
std::pair<std::string, int> storeTime(const std::string& iso) {
    // A time of another form becomes the start of 1970, so the event is still uploaded.
    if (iso.size() < 19 || iso[10] != 'T') return {"1970-01-01 00:00:00", 0};
    std::string seconds = iso.substr(0, 19);
    seconds[10] = ' ';
    int millis = 0;
    // ".875" builds up as 8, 87, 875. A character that is no digit counts as 0, and fewer than
    // three places after the point give 0 milliseconds.
    if (iso.size() >= 23 && iso[19] == '.')
        for (int i = 20; i < 23; ++i) millis = millis * 10 + (std::isdigit(static_cast<unsigned char>(iso[i])) ? iso[i] - '0' : 0);
    return {seconds, millis};
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The damaged file and its journal go aside together, so a stale journal never meets the fresh file.
bool setAside(const fs::path& file) {
    char stamp[32] = {};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &local);
    std::error_code ec;
    fs::path aside = withSuffix(file, stamp);
    // The main file moves first: if that fails, nothing has been changed and the caller gives up.
    fs::rename(file, aside, ec);
    if (ec) return false;
    if (fs::exists(withSuffix(file, "-wal"), ec)) fs::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), ec);
    // The shared-memory file is only an index that SQLite rebuilds from the journal, so it need
    // not be kept.
    fs::remove(withSuffix(file, "-shm"), ec);
    engine::log::error("Analytics queue " + file.string() + " cannot be read; it was moved to " + aside.string() +
                       " and a fresh queue was started");
    return true;
}

// Damaged lets open() replace the file with a fresh one; Failed leaves it where it is, with its
// events.
enum class Opened { Ok, Damaged, Failed };

Opened openDatabase(const fs::path& file, sqlite3*& db, std::string& why) {
    // SQLite may hand back a handle even when opening fails, so the caller closes `db` after every
    // result but Ok.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return Opened::Failed;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Stops at the first problem found; a sound file, a newly created one included, gives the
    // single row "ok".
    Statement check = prepare(db, "PRAGMA integrity_check(1)");
    bool intact = check && sqlite3_step(check.get()) == SQLITE_ROW && text(check.get(), 0) == "ok";
    check.reset();
    if (!intact) {
        // The low byte is the primary code: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR. A
        // check that ran but reported a problem carries none of the codes below and so counts as
        // damage.
        int code = sqlite3_errcode(db) & 0xff;
        why = sqlite3_errmsg(db);
        // A lock or a full disk is no fault of the file's.
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR || code == SQLITE_FULL ||
                       code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_READONLY
                   ? Opened::Failed
                   : Opened::Damaged;
    }
    // As the save: a committed event is on the disk before append() returns.
    bool ready = exec(db,
                      "PRAGMA journal_mode=WAL;"
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, sink TEXT NOT NULL, "
                      "name TEXT NOT NULL, parameters TEXT NOT NULL, time TEXT NOT NULL, "
                      "dropped_before INTEGER NOT NULL DEFAULT 0);");
    // A file of the right name but another layout reads as damaged too.
    bool layout = ready && prepare(db, "SELECT seq, sink, name, parameters, time, dropped_before FROM events") &&
                  prepare(db, "SELECT key, value FROM meta");
    if (layout) return Opened::Ok;
    why = sqlite3_errmsg(db);
    // If the statements ran, the tables exist but lack an expected column, which is damage. If
    // they did not run, the file itself may be sound and is kept.
    return ready ? Opened::Damaged : Opened::Failed;
}

// A failed query and a missing row both give 0, so callers must be able to live with that value.
std::int64_t scalar(sqlite3* db, const char* sql) {
    Statement stmt = prepare(db, sql);
    return stmt && sqlite3_step(stmt.get()) == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
}

}  // namespace

std::unique_ptr<AnalyticsQueue> AnalyticsQueue::open(const fs::path& file, std::int64_t cap) {
    std::error_code ec;
    // SQLite would open the journal files as well, so all three names are checked first. A missing
    // file passes, and so does a link to a regular file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto status = fs::status(withSuffix(file, suffix), ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            engine::log::error("Analytics queue " + file.string() + " is not a regular file; no events are uploaded");
            return nullptr;
        }
    }
    // An error here is not reported: without the folder the open below fails and gives the reason.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The second attempt is for the fresh file after a damaged one was set aside; if that reads as
    // damaged too, the loop gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        std::string why;
        Opened opened = openDatabase(file, db, why);
        if (opened == Opened::Ok) {
            // The queue owns the connection from here on, and its destructor closes it if the
            // device id cannot be loaded.
            std::unique_ptr<AnalyticsQueue> queue(new AnalyticsQueue(db, file, cap));
            if (queue->loadDeviceId()) return queue;
            why = sqlite3_errmsg(db);
            opened = Opened::Failed;
        } else {
            // Closed before setAside() renames the file under it.
            sqlite3_close_v2(db);
        }
        if (opened == Opened::Failed || attempt == 1 || !setAside(file)) {
            engine::log::error("Analytics queue " + file.string() + " cannot be opened (" + why +
                               "); no events are uploaded");
            return nullptr;
        }
    }
    return nullptr;
}

// A cap below 1 becomes 1, which leaves room for the event just queued.
AnalyticsQueue::AnalyticsQueue(sqlite3* db, fs::path file, std::int64_t cap)
    : db_(db), file_(std::move(file)), cap_(cap < 1 ? 1 : cap) {}

AnalyticsQueue::~AnalyticsQueue() { sqlite3_close_v2(db_); }

bool AnalyticsQueue::loadDeviceId() {
    // Made at every open but stored only in a new file: INSERT OR IGNORE leaves existing rows
    // alone, so the id, the next number and the drop count survive a restart. The id is therefore
    // read back below instead of using this one.
    std::string fresh = newInstallId();
    bool written = transaction(db_, [&] {
        Statement init = prepare(db_, "INSERT OR IGNORE INTO meta(key, value) VALUES('device_id', ?1), "
                                      "('next_seq', 1), ('dropped', 0)");
        if (!init) return false;
        bindText(init.get(), 1, fresh);
        return sqlite3_step(init.get()) == SQLITE_DONE;
    });
    Statement read = prepare(db_, "SELECT value FROM meta WHERE key = 'device_id'");
    if (!written || !read || sqlite3_step(read.get()) != SQLITE_ROW) return false;
    deviceId_ = text(read.get(), 0);
    return !deviceId_.empty();
}

bool AnalyticsQueue::append(const AnalyticsEvent& event) {
    std::lock_guard lock(mutex_);
    std::string parameters = event.parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    bool written = transaction(db_, [&] {
        // Read in the transaction: a second copy of the game on this folder takes numbers too.
        std::int64_t seq = scalar(db_, "SELECT value FROM meta WHERE key = 'next_seq'");
        Statement insert = prepare(db_, "INSERT INTO events(seq, sink, name, parameters, time) VALUES(?1, ?2, ?3, ?4, ?5)");
        // Numbers start at 1, so 0 means that the counter could not be read.
        if (seq < 1 || !insert) return false;
        sqlite3_bind_int64(insert.get(), 1, seq);
        bindText(insert.get(), 2, event.sink);
        bindText(insert.get(), 3, event.name);
        bindText(insert.get(), 4, parameters);
        bindText(insert.get(), 5, event.time);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        // The counter has its own row because the highest queued number would not do: once
        // confirm() has emptied the table, numbers would be used twice.
        Statement next = prepare(db_, "UPDATE meta SET value = ?1 WHERE key = 'next_seq'");
        if (!next) return false;
        sqlite3_bind_int64(next.get(), 1, seq + 1);
        return sqlite3_step(next.get()) == SQLITE_DONE && dropOverCap(seq);
    });
    if (!written) engine::log::warning("Analytics queue " + file_.string() + ": the event \"" + event.name +
                                       "\" could not be queued (" + sqlite3_errmsg(db_) + ")");
    return written;
}

// Inside append's transaction. Never drops the event just queued, nor one in flight: if only
// those are left the queue stays over its cap until the batch is confirmed.
bool AnalyticsQueue::dropOverCap(std::int64_t newest) {
    // With a cap of 3 and events 1 to 4 queued, event 1 is dropped and event 2 gets dropped_before
    // 1. When event 5 arrives, event 2 goes, and event 3 gets 1 + 1 = 2. The gap thus stays
    // visible to the receiver however often it grows.
    std::int64_t excess = scalar(db_, "SELECT count(*) FROM events") - cap_;
    if (excess <= 0) return true;
    Statement oldest = prepare(db_, "SELECT seq, dropped_before FROM events WHERE seq > ?1 AND seq < ?2 ORDER BY seq LIMIT ?3");
    if (!oldest) return false;
    sqlite3_bind_int64(oldest.get(), 1, inFlightUpTo_);
    sqlite3_bind_int64(oldest.get(), 2, newest);
    sqlite3_bind_int64(oldest.get(), 3, excess);
    std::int64_t lastDropped = 0;
    std::int64_t count = 0;
    while (sqlite3_step(oldest.get()) == SQLITE_ROW) {
        lastDropped = sqlite3_column_int64(oldest.get(), 0);
        count += 1 + sqlite3_column_int64(oldest.get(), 1);  // those it already reported for
    }
    // Zero can stand for "no row" because numbers start at 1.
    if (lastDropped == 0) return true;
    Statement erase = prepare(db_, "DELETE FROM events WHERE seq > ?1 AND seq <= ?2");
    Statement carry = prepare(db_, "UPDATE events SET dropped_before = dropped_before + ?2 "
                                   "WHERE seq = (SELECT min(seq) FROM events WHERE seq > ?1)");
    Statement total = prepare(db_, "UPDATE meta SET value = value + ?1 WHERE key = 'dropped'");
    if (!erase || !carry || !total) return false;
    sqlite3_bind_int64(erase.get(), 1, inFlightUpTo_);
    sqlite3_bind_int64(erase.get(), 2, lastDropped);
    // The first event after the gap carries the count. There is always one, since the newest event
    // is never selected.
    sqlite3_bind_int64(carry.get(), 1, lastDropped);
    sqlite3_bind_int64(carry.get(), 2, count);
    if (sqlite3_step(erase.get()) != SQLITE_DONE) return false;
    // Must be read before `carry` runs, which would overwrite the change count. It counts only the
    // rows just deleted, as `count` also holds earlier drops that are already in the total.
    sqlite3_bind_int64(total.get(), 1, static_cast<std::int64_t>(sqlite3_changes(db_)));
    return sqlite3_step(carry.get()) == SQLITE_DONE && sqlite3_step(total.get()) == SQLITE_DONE;
}

std::optional<UploadBatch> AnalyticsQueue::takeBatch(int maxEvents) {
    std::lock_guard lock(mutex_);
    // Only one batch may be out at a time, as a single mark covers everything up to its last
    // number.
    if (inFlightUpTo_ != 0) return std::nullopt;
    Statement select = prepare(db_, "SELECT seq, sink, name, parameters, time, dropped_before FROM events ORDER BY seq LIMIT ?1");
    if (!select) return std::nullopt;
    sqlite3_bind_int(select.get(), 1, maxEvents < 1 ? 1 : maxEvents);
    UploadBatch batch;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        std::int64_t seq = sqlite3_column_int64(select.get(), 0);
        auto [seconds, millis] = storeTime(text(select.get(), 4));
        // The parameters are sent as a string holding JSON text, not as a nested object.
        nlohmann::json row = {{"device_id", deviceId_},
                              {"seq", seq},
                              {"sink", text(select.get(), 1)},
                              {"name", text(select.get(), 2)},
                              {"parameters", text(select.get(), 3)},
                              {"client_time", seconds},
                              {"client_ms", millis},
                              {"dropped_before", sqlite3_column_int64(select.get(), 5)}};
        batch.body += row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        batch.body += '\n';
        if (batch.events == 0) batch.firstSeq = seq;
        batch.lastSeq = seq;
        ++batch.events;
    }
    if (batch.events == 0) return std::nullopt;
    // From now on dropOverCap() spares these rows. A crash before confirm() loses the mark but not
    // the rows, so the next run sends them again under the same device_id and seq.
    inFlightUpTo_ = batch.lastSeq;
    return batch;
}

void AnalyticsQueue::confirm(const UploadBatch& batch) {
    std::lock_guard lock(mutex_);
    // Cleared even if the delete fails, or no further batch could be taken.
    inFlightUpTo_ = 0;
    // Events appended during the upload have numbers above lastSeq, so the range cannot reach
    // them.
    Statement erase = prepare(db_, "DELETE FROM events WHERE seq >= ?1 AND seq <= ?2");
    bool removed = false;
    if (erase) {
        sqlite3_bind_int64(erase.get(), 1, batch.firstSeq);
        sqlite3_bind_int64(erase.get(), 2, batch.lastSeq);
        removed = sqlite3_step(erase.get()) == SQLITE_DONE;
    }
    // Left queued, they are sent again; the store keeps one row per id.
    if (!removed) engine::log::warning("Analytics queue " + file_.string() + ": sent events could not be removed (" +
                                       sqlite3_errmsg(db_) + "); they will be sent again");
}

void AnalyticsQueue::release() {
    std::lock_guard lock(mutex_);
    // The rows were never touched, so the next batch starts again with the same oldest event.
    inFlightUpTo_ = 0;
}

QueueCounts AnalyticsQueue::counts() const {
    std::lock_guard lock(mutex_);
    QueueCounts counts;
    counts.queued = scalar(db_, "SELECT count(*) FROM events");
    if (inFlightUpTo_ != 0) {
        // A batch starts at the oldest row, so every row up to the mark belongs to it.
        Statement flying = prepare(db_, "SELECT count(*) FROM events WHERE seq <= ?1");
        if (flying) {
            sqlite3_bind_int64(flying.get(), 1, inFlightUpTo_);
            if (sqlite3_step(flying.get()) == SQLITE_ROW) counts.inFlight = sqlite3_column_int64(flying.get(), 0);
        }
    }
    // Covers the whole life of the file, earlier runs included.
    counts.dropped = scalar(db_, "SELECT value FROM meta WHERE key = 'dropped'");
    counts.nextSeq = scalar(db_, "SELECT value FROM meta WHERE key = 'next_seq'");
    return counts;
}

}  // namespace sdk::cloud
