#pragma once

#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

/// A stage far from the kitchen, where a camera of its own films a gift into a texture.
class ChestRender : public Singleton<ChestRender> {
public:
    /// Starts filming into a new `PhotoTexture` of that size.
    void Photos(int width, int height);
    void EnableChest();
    void SetEnable(bool enable) { Self().SetActive(enable); }
    /// Answers the item's model, at scale 0: in a gift box with `instantiatePresent`, else in an empty node.
    Node& Instatiable(const Node& model, bool instantiatePresent);
    void DisableChest();

    Ref<Camera> ChestCamera() const { return chestCamera; }
    Ref<Node> SpawnPos() const { return spawnPos; }
    const TexturePtr& PhotoTexture() const { return photoTexture; }

    Ref<Camera> chestCamera;
    Ref<Node> presentParticles;
    /// The gift box.
    Prefab<> present;
    Ref<Node> spawnPos;

protected:
    void Setup() override { mainCamera = Camera::Main(); }

private:
    void OnDisable() override;

    Ref<Camera> mainCamera;
    TexturePtr photoTexture;
};
