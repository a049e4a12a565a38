/*
 * Keeps the enabled lights in the order in which they were enabled, so a light that is switched
 * off and on again goes last.
 */
#include "engine/render/Light.h"

#include "engine/base/RunStatic.h"

namespace {

auto& activeLights = RunStatic<std::vector<Light*>>();

}  // namespace

Ref<Light> Light::ForMask(std::uint32_t layers) {
    for (Light* light : activeLights) {
        if (light->cullingMask & layers) return light;
    }
    return nullptr;
}

void Light::OnEnable() {
    activeLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(activeLights, this);
}
