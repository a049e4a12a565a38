#include "drive/player/Hand.h"
#include "drive/player/Script.h"
#include "engine/render/MeshRenderer.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/cleaning/Fish.h"

namespace {

using FishCleaning::Cleaner;

constexpr Vec2 StrokeStart{540, 1000};
constexpr float MostPixelsPerStep = 16;
constexpr float CloseEnough = 0.2f;
constexpr int MostStepsPerMove = 90;

/// Drags the knife to a height and a place along z, both measured from the middle of its box.
void DragKnife(Hand& hand, Ref<Cleaner> cleaner, float z, float y) {
    hand.Press(StrokeStart);
    for (int step = 0; step < MostStepsPerMove; ++step) {
        const Vec3 knife = cleaner->KnifePosition() - cleaner->centerPointTransform->Position();
        const Vec2 way{z - knife.z, y - knife.y};
        if (way.Length() < CloseEnough) break;
        hand.MoveBy((way / (Cleaner::speed * Time::StepSeconds)).ClampedLength(MostPixelsPerStep));
    }
    // The knife trails the finger, and a new drag would begin from where it has got to.
    hand.Wait(0.35f);
}

void Clean(Hand& hand) {
    const Ref<Cleaner> cleaner = Scenes::Find<Cleaner>();
    if (!cleaner || !cleaner->CurrentFish) return;
    if (cleaner->CurrentFish->fishLayout->ActiveSelf()) {
        hand.Wait(0.6f);
        hand.Tap();
    } else if (!cleaner->AttachedScales().empty()) {
        const Vec3 reach = cleaner->bounds;
        const float scaleZ =
            cleaner->AttachedScales().front()->Self().Position().z - cleaner->centerPointTransform->Position().z;
        const float z = Math::Sign(scaleZ) * reach.z * 0.55f;
        DragKnife(hand, cleaner, z, reach.y * 0.9f);
        DragKnife(hand, cleaner, z, -reach.y);
    }
}

const PhaseScript clean("FishCleaningPhaseData", Clean);

}  // namespace
