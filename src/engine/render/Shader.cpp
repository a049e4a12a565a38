/*
 * Cuts a snippet of GLSL into common, vertex and surface parts, and keeps one shared instance for
 * each name found until the program ends.
 */
#include "engine/render/Shader.h"

#include "engine/base/DataFiles.h"
#include "engine/base/Log.h"

#include <map>
#include <mutex>
#include <sstream>

Shader::Shader(std::string name, std::string_view source) : name(std::move(name)) {
    // Lines before the first marker are common. The marker lines themselves are dropped, and a
    // marker that comes twice goes on filling the same part.
    std::string* section = &common;
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#pragma vertex")) {
            section = &vertex;
        } else if (line.starts_with("#pragma surface")) {
            section = &surface;
        } else {
            *section += line + '\n';
        }
    }
}

ShaderPtr Shader::Load(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, ShaderPtr, std::less<>> loaded;
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string file = fmt::format("{}/{}.glsl", Folder, name);
    if (!DataFiles::Exists(file)) {
        Log::Error("There is no shader {}", file);
        return nullptr;
    }
    // Only a shader that was found is stored, so a missing one is looked for again at the next
    // call.
    return loaded[std::string(name)] = std::make_shared<Shader>(std::string(name), DataFiles::Read(file));
}
