#pragma once

#include "engine/Core.h"
#include "engine/render/MeshRenderer.h"

/// Keeps a chainsaw's chain running, by sliding the texture of its node's renderer.
class ChainsawKnife : public Component {
private:
    static constexpr float TilesPerSecond = 4;

    void OnStart() override { chainsawMR = Self().Require<MeshRenderer>(); }
    void OnUpdate() override {
        chainsawMR->OwnMaterial().SetTextureOffset({std::fmod(Time::Now() * TilesPerSecond, 1.0), 0});
    }

    Ref<MeshRenderer> chainsawMR;
};
