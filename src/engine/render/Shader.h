#pragma once

#include <memory>
#include <string>
#include <string_view>

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// A snippet of GLSL plugged into the standard shader, in the shadow pass too. See docs/rendering.md.
class Shader {
public:
    static constexpr std::string_view Folder = "shaders/custom";

    /// The shared shader of `data/shaders/custom/<name>.glsl`. Logs an error and gives null when there is none.
    static ShaderPtr Load(std::string_view name);

    /// Splits the source at its `#pragma vertex` and `#pragma surface` lines.
    Shader(std::string name, std::string_view source);

    /// Whether it moves vertices or discards fragments, so that the shadow pass must run it too.
    bool ChangesOutline() const { return !vertex.empty() || Discards(); }
    bool Discards() const { return surface.find("discard") != std::string::npos; }

    std::string name;
    std::string common;   ///< Goes into both stages.
    std::string vertex;   ///< Defines `void Deform(inout Vertex v)`, or is empty.
    std::string surface;  ///< Defines `void Paint(inout Surface s)`, or is empty.
};
