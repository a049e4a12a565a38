/*
 * Films a gift placed under `spawnPos` into a texture. Disabling the stage also switches the
 * camera off and drops the texture, so `Photos` must be called again before the next filming.
 */
#include "game/progression/presents/ChestRender.h"

#include "engine/render/Texture.h"
#include "game/progression/presents/PresentShower.h"

void ChestRender::Photos(int width, int height) {
    photoTexture = Texture::RenderTarget(width, height);
    chestCamera->targetTexture = photoTexture;
    chestCamera->Self().SetActive(true);
}

void ChestRender::EnableChest() {
    SetEnable(true);
    presentParticles->SetActive(true);
}

Node& ChestRender::Instatiable(const Node& model, bool instantiatePresent) {
    Node& parent = instantiatePresent ? Instantiate(present, spawnPos) : spawnPos->AddChild("PresentParent");
    presentParticles->SetActive(true);
    return InstantiateWrapped(model, parent);
}

void ChestRender::DisableChest() {
    SetEnable(false);
    // The model is a child of the box or empty node, so destroying that one child removes both.
    if (spawnPos->ChildCount() > 0) Destroy(spawnPos->Child(0));
    presentParticles->SetActive(false);
}

void ChestRender::OnDisable() {
    // Without a texture the camera would draw over the screen.
    chestCamera->Self().SetActive(false);
    chestCamera->targetTexture = photoTexture = nullptr;
}
