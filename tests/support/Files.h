/*
 * Reads and writes whole files in binary mode, so line endings pass unchanged; writing replaces
 * what the file held before.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}
