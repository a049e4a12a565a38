/*
 * Stores named values in a list that is searched from the front, so each lookup costs more as
 * names are added. Floats, colours and Vec3s all become a Vec4 through one setter. A name holds a
 * vector and a texture side by side, and setting one leaves the other alone.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/base/RunStatic.h"

#include <algorithm>

PropertyBlock& PropertyBlock::Global() {
    static auto& global = RunStatic<PropertyBlock>();
    return global;
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    // Overwrites the whole vector, so y, z and w of an earlier value are lost.
    SetVector(name, Vec4{value, 0, 0, 0});
}

void PropertyBlock::SetVector(std::string_view name, const Vec4& value) {
    FindOrAdd(name).value = value;
}

void PropertyBlock::SetVector(std::string_view name, const Vec3& value) {
    SetVector(name, Vec4{value, 0});
}

void PropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetVector(name, Vec4{value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetTexture(std::string_view name, TexturePtr value) {
    FindOrAdd(name).texture = std::move(value);
}

float PropertyBlock::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4{};
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    // Points into the list, so adding a name or clearing the block makes it invalid.
    return found == properties.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? properties.emplace_back(std::string(name), Vec4{}, nullptr) : *found;
}
