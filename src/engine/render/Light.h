#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

/// Aims the key light along its node's +z. A view without one is lit from above, front and left of the camera.
class Light : public Component {
public:
    /// The first active light that lights the layer; empty when there is none.
    static Ref<Light> ForLayer(int layer) { return ForMask(1u << layer); }
    static Ref<Light> ForMask(std::uint32_t layers);

    std::uint32_t cullingMask = 1;  ///< A camera takes the first light that shares a layer with it.

protected:
    void OnEnable() override;
    void OnDisable() override;
};
