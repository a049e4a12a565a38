#pragma once

#include <filesystem>
#include <string>

/// The saved values: texts and integers by key. Until `Open` they live in memory only.
namespace Prefs {

bool Has(const std::string& key);
/// The fallback when the key is absent or holds an integer.
std::string GetString(const std::string& key, const std::string& fallback = {});
/// The fallback when the key is absent or holds a text.
int GetInt(const std::string& key, int fallback = 0);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void Remove(const std::string& key);
void RemoveAll();

/// Loads the save. Throws `StartupError` when another instance holds it.
void Open(const std::filesystem::path& file);
/// Writes all changes since the last commit, or none of them. The engine calls it after each step.
void Commit();
/// Commits and lets go of the file.
void Close();

}  // namespace Prefs
