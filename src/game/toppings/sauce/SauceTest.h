#pragma once

#include "engine/Core.h"

class SauceJarDecorator;

/// A rig for trying one jar outside its phase: hold the pointer to pour, and drag to move the handle.
class SauceTest : public Component {
public:
    Ref<SauceJarDecorator> jarDecorator;
    Ref<Node> handle;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Follow(Vec2 pointer);

    /// Where the pointer was last.
    Vec2 point;
    /// Where the handle is heading.
    Vec3 worldPoint;
};
