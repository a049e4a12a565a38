/*
 * Wraps SQLite and turns its failures into exceptions: `Damaged` when the content is at fault, a
 * plain `std::runtime_error` when the file is busy or out of reach. That choice decides whether
 * the store replaces the file on opening or leaves it alone. Opening checks the pages and sets up
 * the table before values are read or written.
 */
#include "engine/platform/SaveDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int OpenWaitMilliseconds = 2000;
constexpr int WriteWaitMilliseconds = 20;

[[noreturn]] void Fail(sqlite3* connection, int code) {
    // Our statements are fixed, so a plain SQL error means that the table is not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        const std::string reason = sqlite3_errmsg(connection);
        // Closing would otherwise copy the journal into the damaged file; this leaves both as they
        // were found.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw SaveDatabase::Damaged(reason);
    }
    throw std::runtime_error(sqlite3_errstr(code));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        if (const int code = sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr)) {
            Fail(connection, code);
        }
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
    void Bind(int index, const std::string& text) {
        // SQLite does not copy the text, so it must outlive the last `Step`. In `WriteKey` both
        // texts belong to the caller's containers.
        sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True when a row is ready.
    bool Step() {
        const int code = sqlite3_step(handle);
        if (code != SQLITE_ROW && code != SQLITE_DONE) {
            Fail(connection, code);
        }
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PrefsStore::Value Value(int column) const {
        if (sqlite3_column_type(handle, column) != SQLITE_INTEGER) {
            return Text(column);
        }
        using Limits = std::numeric_limits<int>;
        // Numbers beyond `int` stop at its limits: 3000000000 is read as 2147483647.
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(handle, column), Limits::min(), Limits::max()));
    }

private:
    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
};

void Execute(sqlite3* connection, const char* sql) {
    Statement(connection, sql).Step();
}

void WriteKey(sqlite3* connection, const std::string& key, const PrefsStore::Values& values) {
    const auto found = values.find(key);
    const bool present = found != values.end();
    Statement statement(connection, present ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                            : "DELETE FROM prefs WHERE key = ?");
    statement.Bind(1, key);
    if (present) {
        std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
    }
    statement.Step();
}

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, and it has to be closed, so
    // ownership comes before the check.
    connection.reset(opened);
    if (code != SQLITE_OK) {
        Fail(opened, code);
    }
    // Opening may wait about two seconds for a lock; later writes wait about 20 ms, because
    // commits follow each step.
    sqlite3_busy_timeout(opened, OpenWaitMilliseconds);
    if (Statement check(opened, "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw Damaged("its pages do not add up");
    }
    if (sqlite3_db_readonly(opened, "main") == 0) {
        // With a write-ahead log, NORMAL can lose the latest commits in a power cut but does not
        // corrupt the file.
        Execute(opened, "PRAGMA journal_mode = WAL");
        Execute(opened, "PRAGMA synchronous = NORMAL");
        Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    sqlite3_busy_timeout(opened, WriteWaitMilliseconds);
}

PrefsStore::Values SaveDatabase::ReadAll() {
    PrefsStore::Values values;
    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) {
        values[rows.Text(0)] = rows.Value(1);
    }
    return values;
}

void SaveDatabase::Write(const std::set<std::string>& keys, const PrefsStore::Values& values) {
    // Takes the write lock at once, so a busy file shows before any key is written. It stands
    // outside the `try`, since there is nothing to roll back if it fails.
    Execute(connection.get(), "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            WriteKey(connection.get(), key, values);
        }
        Execute(connection.get(), "COMMIT");
    } catch (const std::runtime_error&) {
        // Called directly, because `Execute` could throw and hide the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
