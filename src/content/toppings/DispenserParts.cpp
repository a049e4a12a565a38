/*
 * Small finishing steps for a dispenser node: a box for taps, shadows switched off, and an
 * optional dish effect.
 */
#include "content/toppings/DispenserParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/data/EnumNames.h"

void MakePickable(Node& dispenser) {
    dispenser.Add<Collider>().SetBox({1.9, 2.4, 1.5}).SetRayOnly(true);
}

void KeepOutOfShadows(Node& dispenser) {
    // Reaches the renderers present now, so call it after the model is built.
    for (Renderer* part : dispenser.GetAllInChildren<Renderer>()) part->castShadows = part->receiveShadows = false;
}

void GiveEffect(Dispenser& dispenser, EmotionType emotion) {
    if (emotion == EmotionType::Default) return;
    dispenser.customEmotion = emotion;
    // The enum's value is the index, so the names must keep the enum's order.
    dispenser._dishMainEffect = fmt::format("DishEffects/{}", EnumNames<EmotionType>[size_t(emotion)]);
}
