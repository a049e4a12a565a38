#pragma once

#include "engine/Core.h"
#include "sdk/MoxKit.h"

/// Shows or hides the seasonal decoration, as the configuration says.
class HappyNewYearDecorator : public Component {
public:
    std::vector<Ref<Node>> gameObjects;

protected:
    void OnStart() override {
        for (const Ref<Node>& node : gameObjects) node->SetActive(MoxKit::gameConfig().happyNewYearDecoration != 0);
    }
};
