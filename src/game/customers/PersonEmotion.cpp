/*
 * Shows one emotion on a character and takes it back. `Play` keeps the body's renderer and old
 * texture, and `Clear` takes the kept renderer as the sign that there is a texture to restore.
 * Without one, `Clear` just hides the faces.
 */
#include "game/customers/PersonEmotion.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace {

void SetMainTextures(Renderer& renderer, const TexturePtr& texture) {
    for (int i = 0; i < renderer.MaterialCount(); ++i) renderer.OwnMaterial(i).SetMainTexture(texture);
}

}  // namespace

void PersonEmotion::Play(Animator& animator, Renderer& body) {
    if (!emotionObjects.empty() && !emotionObjectsMove.empty()) {
        // The upper bound is exclusive. The index comes from the standing list alone, so the
        // walking list must be at least as long.
        const int index = Random().Int(0, static_cast<int>(emotionObjects.size()));
        if (emotionObjects[index]) {
            emotionObjects[index]->SetActive(true);
            emotionObjectsMove.at(index)->SetActive(true);
        }
    }
    if (!animationTriggerName.empty()) animator.SetTrigger(animationTriggerName);
    if (!customTexture) return;
    renderer = body;
    originTexture = body.SharedMaterial()->MainTexture();
    SetMainTextures(body, customTexture);
}

void PersonEmotion::Clear() {
    for (const auto* faces : {&emotionObjects, &emotionObjectsMove}) {
        for (const Ref<Node>& face : *faces) {
            if (face) face->SetActive(false);
        }
    }
    if (renderer) SetMainTextures(*renderer, originTexture);
    renderer = nullptr;
}
