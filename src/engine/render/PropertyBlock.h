#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec4.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Named values for shaders. A uniform takes its value from the renderer's block, else from the material, else from
/// the global block, else it is zero.
class PropertyBlock {
public:
    /// The values that every shader sees.
    static PropertyBlock& Global();

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetVector(std::string_view name, const Vec3& value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, TexturePtr value);

    /// A name that was never set reads as zero or null.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Empty() const { return properties.empty(); }
    void Clear() { properties.clear(); }

    struct Property {
        std::string name;
        Vec4 value;
        TexturePtr texture;
    };
    /// Null when the name was never set.
    const Property* Find(std::string_view name) const;

private:
    Property& FindOrAdd(std::string_view name);

    std::vector<Property> properties;
};
