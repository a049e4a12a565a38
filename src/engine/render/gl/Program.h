#pragma once

#include "engine/render/frame/Pass.h"
#include "engine/render/gl/GlName.h"

/// One setting of the standard shader's switches.
struct ShaderVariant {
    ShaderPtr custom;
    bool lit = false;
    bool textured = false;
    bool shadowed = false;
    bool depthOnly = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// What is the same for every draw of a pass.
struct PassUniforms {
    Mat4 eyeToClip;
    Mat4 eyeToShadow;
    Vec3 eyePosition;
    Vec4 viewRay{0, 0, 0, 1};  ///< The ray to a point in eye space is xyz + point * w.
    Vec3 toLight;
    float shadowMapSize = 1;  ///< In texels.
    float shadowNormalOffset = 0;  ///< In world units.
    float time = 0;
};

/// Compiles both stages into a program. Throws std::runtime_error with the title and the compiler's messages.
void LinkProgram(const GlName& program, const std::string& title, const std::string& vertex, const std::string& fragment);

/// A compiled variant of the standard shader.
class Program {
public:
    static constexpr int ShadowMapUnit = 0;

    /// Throws std::runtime_error with the compiler's message.
    explicit Program(const ShaderVariant& variant);

    void Use(const PassUniforms& pass) const;
    /// Sets the named properties and textures; the program must be in use. `blank` stands in for a missing texture.
    void Apply(const DrawItem& item, Texture& blank);

private:
    /// A uniform whose name starts with an underscore.
    struct Property {
        std::string name;
        int location;
        unsigned type;
        int textureUnit;
        Vec4 value;
    };
    struct Locations {
        int eyeToClip, eyeToShadow, eyePosition, viewRay, toLight, shadowMapSize, shadowNormalOffset, time,
            blend, mainTexShare;
    };

    void FindUniforms();
    void BindTexture(const Property& property, const DrawItem& item, Texture& blank) const;

    GlName name{GlName::Kind::Program};
    Locations locations{};
    std::vector<Property> properties;
};
