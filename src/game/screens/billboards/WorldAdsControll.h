#pragma once

#include "engine/Core.h"
#include "sdk/MoxKit.h"

/// Switches the root of the in-world advert surfaces as the configuration says.
class WorldAdsControll : public Component {
public:
    Ref<Node> root;
    /// May be empty.
    Ref<Node> adinmo;

protected:
    void OnEnable() override {
        if (adinmo) adinmo->SetActive(MoxKit::gameConfig().use_adinmo == 1);
    }
};
