/*
 * Runs the cutting of the fish, from its fall until its last layer is gone. Drop leads the
 * sequence and swaps the falling fish for the one laid out. From then on each SliceFish, called by
 * a tap or by the automatic loop, takes the layer at layerNumber, sends the knife along it and
 * starts its removal. Tweens change only the layers' normalize values, which OnUpdate passes on to
 * the animator as weights.
 */
#include "game/fish/cleaning/Fish.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/fish/FishBillboards.h"
#include "game/fish/cleaning/WidgetTutorialFishCutting.h"
#include "game/fish/sashimi/FishSlicePhaseData.h"

namespace FishCleaning {
namespace {

constexpr float FallSeconds = 0.5f, CameraSeconds = 0.3f, SecondsBeforeLayout = 1.1f;
constexpr float SecondsBeforeLayer = 0.05f, LayerSeconds = 1;
constexpr float StrokeSeconds = 0.25f;
constexpr Vec3 StrokeTurn{0, 40, 0};
/// Of the knife and the cut effects.
constexpr float StrokeScale = 0.3f;

WidgetTutorialFishCutting& Tutorial() {
    return *UIScreens::Instance().GetElement<WidgetTutorialFishCutting>();
}

}  // namespace

void Fish::Layer::Play(Owner owner, float duration, std::function<void(Layer&)> endPlay) {
    status = LayerStatus::Progress;
    // The status turns Done before endPlay runs, so the callback finds the layer finished but its
    // renderer still on.
    Tween::Field(owner, normalize, 1, duration).OnComplete(owner, [this, endPlay] {
        status = LayerStatus::Done;
        if (endPlay) endPlay(*this);
        renderer->SetEnabled(false);
    });
}

void Fish::Layer::UpdateAnimator(Animator& animator) const {
    animator.SetLayerWeight(layer, normalize);
}

Task Fish::Drop(bool isAuto) {
    dropFishAnimator->SetEnabled(true);
    Tween::MoveY(dropFishAnimator, 0, FallSeconds);
    Eye::Instance().DoCamera(eyeAnchor, CameraSeconds, false);
    FishBillboards::MoveAsideForCutting();
    // The fall and the camera move run side by side and neither is awaited. This wait of 1.1 s
    // outlasts both, and leaves 0.6 s between the end of the 0.5 s fall and the swap.
    co_await Wait(SecondsBeforeLayout);

    fishDrop->SetActive(false);
    fishLayout->SetActive(true);
    FishSlicePhaseData::ShowLevel(true);
    if (isAuto) {
        while (layerNumber < layers.size()) {
            SliceFish();
            co_await knifeTweener;
        }
    } else {
        if (!PlayerData::Instance().tutorials.Value().isShowedFishCutting) Tutorial().Show(true);
        InputHandler::OnClickEvent.Subscribe(this, [this](const PointerEvent&) { SliceFish(); });
    }
    // The last cut only starts the last layer, which needs about 1.05 s more, so the test is on
    // the statuses and not on layerNumber. With no layers it passes at once.
    co_await Until([this] {
        return std::ranges::all_of(layers, [](const Layer& layer) { return layer.status == LayerStatus::Done; });
    });

    if (Tutorial().Self().ActiveSelf()) Tutorial().Hide(false);
    FishBillboards::HandOver();
    InputHandler::OnClickEvent.Unsubscribe(this);
    co_await NextFrame();
}

void Fish::OnUpdate() {
    if (!fishLayout->IsActive()) return;
    for (const Layer& layer : layers) layer.UpdateAnimator(*layoutFishAnimator);
}

void Fish::SliceFish() {
    LayerSlice();
    Sounds::Play(&Sounds::whooshFast);
}

void Fish::LayerSlice() {
    if (layerNumber >= layers.size()) return;
    Stroke(layers[layerNumber]);
    // The task gets the index from before the increment, so a quick second tap cuts the next layer
    // while this one is still going.
    StartTask(PlayLayer(layerNumber++));

    if (Tutorial().Self().ActiveSelf()) {
        auto& tutorials = PlayerData::Instance().tutorials;
        tutorials.Value().isShowedFishCutting = true;
        tutorials.Save();
        Tutorial().Hide(false);
    }
    VibrationInitiator::Instance().VibrateByType(HapticTypes::Success);
}

Task Fish::PlayLayer(size_t index) {
    co_await WaitReal(SecondsBeforeLayer);
    layers[index].Play(this, LayerSeconds);
}

void Fish::Stroke(const Layer& layer) {
    const auto* item = Database::Instance().GetSelectedItemByType<Inventory::Knife>();
    // Without a knife model only the stroke and its effects are left out; LayerSlice still takes
    // the layer away.
    if (!item || item->fishCutPrefabSoft.IsEmpty()) return;
    if (!knife) knife = Instantiate(item->fishCutPrefabSoft.Require(), this);

    // A stroke still under way must end here, or it would go on pulling the knife towards the old
    // target and hide it in the middle of the new stroke.
    knifeTweener.Kill();
    knife->SetRotation(layer.startKnifePosition->Rotation()).SetPosition(layer.startKnifePosition->Position());
    knife->SetLocalScale(StrokeScale).Rotate(StrokeTurn).SetActive(true);
    knifeTweener = Tween::Move(knife, layer.targetKnifePosition->Position(), StrokeSeconds);
    knifeTweener.OnComplete(this, [this] { knife->SetActive(false); });

    for (const Ref<Node>& place : layer.fxPosition) {
        Instantiate(fxFishAmputation, place->Position(), place->Rotation(), this).SetLocalScale(StrokeScale);
    }
}

}  // namespace FishCleaning
