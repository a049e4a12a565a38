#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

class SaveDatabase;

/// The saved values in memory, and the file that they are committed to.
class PrefsStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;

    PrefsStore();
    ~PrefsStore();

    /// A damaged file is moved aside and a new one begun. One that cannot be opened is reported and
    /// left alone; the values then stay in memory. Throws `StartupError` when the save is in use.
    void Open(const std::filesystem::path& file);
    void Close();

    /// Null when the key is absent.
    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    void RemoveAll();

    /// A failure is reported once; the changes are kept and tried again a little later.
    void Commit();

private:
    void LockFolder(const std::filesystem::path& file);
    void Load(const std::filesystem::path& file);

    Values values;
    std::set<std::string> changedKeys;
    std::unique_ptr<SaveDatabase> database;
    int folderLock = -1;
    int commitsUntilRetry = 0;
    bool failing = false;
};
