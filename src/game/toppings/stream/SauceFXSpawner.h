#pragma once

#include "engine/Core.h"

class ParticleSystem;
class SauceFlow;
class SauceJarDecorator;

/// Keeps a splash at the point where the stream on the same node lands.
class SauceFXSpawner : public Component {
public:
    void ShowFX(Vec3 position, Node& parent);
    void Hide(bool immediately);

    /// Must not loop: nothing stops it when the valve closes.
    Prefab<ParticleSystem> fxPrefab;

private:
    void OnCreate() override;

    Ref<ParticleSystem> fx;
    /// False once the jar has run dry.
    bool active = true;
    Ref<SauceJarDecorator> sauceJarDecorator;
    Ref<SauceFlow> sauceFlow;
};
