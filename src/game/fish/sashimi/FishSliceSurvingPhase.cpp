#include "game/fish/sashimi/FishSliceSurvingPhase.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Eye.h"
#include "game/fish/sashimi/SlicePhysic.h"
#include "game/toppings/dishes/SouceSurving.h"
#include "game/toppings/plates/Plate.h"

namespace {

constexpr float CameraSeconds = 1, SecondsBeforePlate = 0.5f, SecondsBeforeStrips = 0.5f;
constexpr float FallSeconds = 3, SecondsBeforeFreezing = 2, SecondsBeforeSauce = 0.1f;

/// The strips fall in columns one unit apart, each from one unit higher than the last.
constexpr int Columns = 3;
constexpr Vec3 FirstDrop{-1.5, 15, 0};
/// Lays a strip that hung upright on its back.
constexpr float LyingPitch = 90;
constexpr int MostYaw = 10;
/// Above the plate, and above the tallest pile: where a strip that falls whole gets free links again.
constexpr float FreeHeight = 4.5f;

}  // namespace

void FishSliceSurvingPhase::Prepare() {
    _souceSurving = Self().Require<SouceSurving>();
    _defaultPlate->Require<MeshRenderer>().SetEnabled(false);
    _collision->SetActive(false);
    garnish->SetLocalScale(0);
}

void FishSliceSurvingPhase::Launch() {
    _collision->SetActive(true);
    StartTask(Serve());
}

Task FishSliceSurvingPhase::Serve() {
    Eye::Instance().DoCamera(eyeAnchor, CameraSeconds, false);
    co_await Wait(SecondsBeforePlate);
    PlacePlate();
    Tween::Scale(garnish, 1, SecondsBeforeStrips).Ease(Ease::OutBack);
    co_await Wait(SecondsBeforeStrips);
    GameStash::FinishDish = plate;
    // Each strip freezes itself once it has come to rest; the fixed time is the latest moment.
    DropStrips();
    co_await Wait(FallSeconds);
    After(SecondsBeforeFreezing, [this] { DisableItems(); });
    co_await Wait(SecondsBeforeSauce);
    co_await _souceSurving->Surv(SouceSurvingTranforms(), _defaultPlate);
    _collision->SetActive(false);
    GameCycle::Instance().ToNextPhase();
}

void FishSliceSurvingPhase::PlacePlate() {
    if (GameStash::Plate) {
        GameStash::Plate->Self().SetPosition(plate->Position()).SetParent(plate);
    } else {
        _defaultPlate->Require<MeshRenderer>().SetEnabled(true);
    }
}

void FishSliceSurvingPhase::DropStrips() {
    std::erase_if(GameStash::Slices, [](const Ref<SlicePhysic>& strip) { return !strip; });
    for (int i = 0; i < std::ssize(GameStash::Slices); ++i) {
        SlicePhysic& strip = *GameStash::Slices[i];
        strip.RecanculatePivot();
        Node& node = strip.Self();
        node.SetParent(plate);
        node.SetLayerDeep(plate->layer);
        node.SetLocalPosition(FirstDrop + Vec3(i % Columns, i, 0));
        node.SetEuler(Vec3(LyingPitch, Random().Int(-MostYaw, MostYaw), 0));
        strip.Drop(plate->Position().y + FreeHeight);
    }
}

void FishSliceSurvingPhase::DisableItems() {
    for (const Ref<SlicePhysic>& strip : GameStash::Slices) {
        if (strip) strip->SetEnabled(false);
    }
}

const std::vector<Ref<Node>>& FishSliceSurvingPhase::SouceSurvingTranforms() const {
    return GameStash::Plate ? GameStash::Plate->SouceTransforms() : _defaultSoucePositions;
}
