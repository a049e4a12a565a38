/*
 * Forwards calls to one shared store and adds typed reading with a fallback. Changes reach the
 * disk with `Commit` or `Close`, not when they are set.
 */
#include "engine/platform/Prefs.h"

#include "engine/base/RunStatic.h"
#include "engine/platform/PrefsStore.h"

namespace {

PrefsStore& store = RunStatic<PrefsStore>();

template <class T>
T Get(const std::string& key, const T& fallback) {
    // `get_if` gives null both for a null pointer from `Find` and for a value of the other type,
    // so either case ends in the fallback.
    const T* value = std::get_if<T>(store.Find(key));
    return value ? *value : fallback;
}

}  // namespace

bool Prefs::Has(const std::string& key) {
    return store.Find(key) != nullptr;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

int Prefs::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

void Prefs::SetString(const std::string& key, std::string value) {
    store.Set(key, std::move(value));
}

void Prefs::SetInt(const std::string& key, int value) {
    store.Set(key, value);
}

void Prefs::Remove(const std::string& key) {
    store.Remove(key);
}

void Prefs::RemoveAll() {
    store.RemoveAll();
}

void Prefs::Open(const std::filesystem::path& file) {
    store.Open(file);
}

void Prefs::Commit() {
    store.Commit();
}

void Prefs::Close() {
    store.Close();
}
