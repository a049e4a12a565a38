/*
 * Keeps the values in a map that answers reads, and a set of changed keys that the next commit
 * writes to the database. Opening first commits and closes what was open, then locks the folder,
 * then loads. Without a database the store works on in memory, and `Commit` does nothing.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/base/Log.h"
#include "engine/platform/SaveDatabase.h"
#include "engine/platform/StartupError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int CommitsBetweenRetries = 60;

/// Renames the database and its journal to a name that is not taken yet, and returns that name.
fs::path MoveAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    // With `save.damaged` taken, `save.damaged2` is tried, then `save.damaged3`.
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    // The journal files move too; left behind, they would be taken for the new database's own.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside + suffix);
        }
    }
    return aside;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
    Close();
}

void PrefsStore::Open(const fs::path& file) {
    Close();
    values.clear();
    changedKeys.clear();
    LockFolder(file);
    try {
        Load(file);
    } catch (const std::runtime_error& error) {
        // `ReadAll` can fail with the database already open; dropping it keeps commits away from a
        // file that was not read.
        database.reset();
        Log::Error("Cannot open {}: {}. Progress will not be saved.", file.string(), error.what());
    }
}

void PrefsStore::LockFolder(const fs::path& file) {
    // The folder is locked, not the file, which may have to be replaced.
    folderLock = open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // EWOULDBLOCK means that another holder has the lock. Other errors, such as a file system
    // without locks, do not stop the game.
    if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw StartupError(fmt::format("the game is already running: {} is in use", file.string()));
    }
}

void PrefsStore::Load(const fs::path& file) {
    try {
        database = std::make_unique<SaveDatabase>(file);
        values = database->ReadAll();
    } catch (const SaveDatabase::Damaged& error) {
        database.reset();
        const fs::path aside = MoveAside(file);
        Log::Error("{} is damaged ({}). It is kept as {}, and a new game begins.", file.string(), error.what(),
                   aside.string());
        database = std::make_unique<SaveDatabase>(file);
    }
}

void PrefsStore::Close() {
    // Cancels the pause after a failed write, or this last commit would be skipped.
    commitsUntilRetry = 0;
    Commit();
    database.reset();
    if (folderLock >= 0) {
        close(std::exchange(folderLock, -1));
    }
}

const PrefsStore::Value* PrefsStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PrefsStore::Set(const std::string& key, Value value) {
    // Setting an equal value marks nothing, so it causes no write.
    if (const Value* old = Find(key); old && *old == value) {
        return;
    }
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void PrefsStore::Remove(const std::string& key) {
    if (values.erase(key) > 0) {
        // The key is now in the set without a value in the map, which `Write` takes as a deletion.
        changedKeys.insert(key);
    }
}

void PrefsStore::RemoveAll() {
    for (const auto& entry : values) {
        changedKeys.insert(entry.first);
    }
    values.clear();
}

void PrefsStore::Commit() {
    if (!database || changedKeys.empty()) {
        return;
    }
    // After a failure the next 60 calls are skipped and the 61st tries again, so a failing disk
    // does not hold up each step.
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return;
    }
    try {
        database->Write(changedKeys, values);
        changedKeys.clear();
        if (std::exchange(failing, false)) {
            Log::Info("The save can be written again");
        }
    } catch (const std::runtime_error& error) {
        commitsUntilRetry = CommitsBetweenRetries;
        if (!std::exchange(failing, true)) {
            Log::Error("Cannot write the save: {}. It keeps its last good state.", error.what());
        }
    }
}
