/*
 * Keeps the frame in step with the renderer of the advert surface. Enabling, unless the
 * configuration switches the surface off, picks a picture and starts a watcher task that flips the
 * frame whenever the renderer's state changes; disabling hides the frame and stops the task.
 */
#include "game/screens/billboards/ADSPlacement.h"

#include "engine/render/Material.h"
#include "game/core/save/PlayerData.h"
#include "sdk/MoxKit.h"

void ADSPlacement::OnEnable() {
    if (MoxKit::gameConfig().use_adinmo == 0) return Self().SetActive(false);
    DisabledPlacement();
    if (!meshRenderer) meshRenderer = animatedTexture->Require<MeshRenderer>();
    animatedTexture->SetActive(PlayerData::Instance().level > 1);
    if (!textures.empty()) meshRenderer->OwnMaterial().SetMainTexture(Random().Pick(textures));
    watcher.Stop();
    watcher = StartTask(Watch(false));
}

void ADSPlacement::OnDisable() {
    DisabledPlacement();
    watcher.Stop();
}

void ADSPlacement::Show() {
    EnabledPlacement();
    watcher.Stop();
    watcher = StartTask(Watch(true));
}

Task ADSPlacement::Watch(bool isDrawn) {
    for (;;) {
        // isDrawn holds the state last acted on, so the task sleeps until the renderer differs
        // from it.
        co_await Until([this, isDrawn] { return meshRenderer->Enabled() != isDrawn; });
        isDrawn = !isDrawn;
        isDrawn ? EnabledPlacement() : DisabledPlacement();
    }
}
