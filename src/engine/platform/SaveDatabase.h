#pragma once

#include "engine/platform/PrefsStore.h"

#include <stdexcept>

struct sqlite3;

/// The SQLite file behind the saved values. Every failure throws `std::runtime_error`.
class SaveDatabase {
public:
    /// The file is not a sound save, as opposed to being out of reach.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Creates the file when it is absent.
    explicit SaveDatabase(const std::filesystem::path& file);

    PrefsStore::Values ReadAll();
    /// Stores these keys in one transaction, deleting those that have no value.
    void Write(const std::set<std::string>& keys, const PrefsStore::Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
