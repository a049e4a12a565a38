/*
 * Appends lines to a file while keeping its own count of the bytes in it. When a line would not
 * fit, the newer half is read back and written over the file, and appending goes on from there.
 */
#include "engine/platform/BoundedFile.h"

#include <algorithm>
#include <string>

BoundedFile::BoundedFile(std::filesystem::path path, std::size_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes), stream(this->path, std::ios::app) {
    std::error_code error;
    const auto size = std::filesystem::file_size(this->path, error);
    bytes = error ? 0 : size;
}

bool BoundedFile::AppendLine(std::string_view line) {
    // With a limit of 100, a line is cut to 49 bytes, so with its newline it fits beside the 50 at
    // most that are kept.
    line = line.substr(0, maxBytes / 2 - 1);
    if (bytes + line.size() >= maxBytes) {
        DropOlderHalf();
    }
    // An earlier failed write leaves error flags set, which would turn every later write into
    // nothing.
    stream.clear();
    stream << line << '\n' << std::flush;
    bytes += line.size() + 1;
    return stream.good();
}

void BoundedFile::DropOlderHalf() {
    stream.close();
    std::ifstream old(path);
    // With a limit of 100 and 90 bytes in the file, reading starts at byte 40.
    old.seekg(static_cast<std::streamoff>(bytes - std::min(bytes, maxBytes / 2)));
    std::string line;
    std::getline(old, line);  // The cut falls inside a line.
    std::string kept;
    while (std::getline(old, line)) {
        kept += line + '\n';
    }
    std::ofstream(path, std::ios::trunc) << kept;
    stream.open(path, std::ios::app);
    bytes = kept.size();
}
