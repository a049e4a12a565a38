/*
 * Runs the cutting as a cycle between input and animation. PrepareSlice raises the knife and then
 * opens either input or automatic play; OnUpdate triggers a slice, whose end comes back through
 * OnEndSlice, which releases the front piece and moves the knife, camera and uncut pieces on. When
 * a cut leaves just one piece, End stops the cycle and lets Wait finish. AddRolls has to fill the
 * queue before the first slice, since a cut on an empty queue returns without reaching End.
 */
#include "game/rolling/cutting/PlayerKnife.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/rolling/cutting/ColorAbility.h"
#include "game/rolling/cutting/DropEffector.h"

namespace {

constexpr std::array SliceClips{"ChainsawSlice", "HunterKnifeSlice", "HandSlice", "SamuraiSlice", "KnifeSlice"};
/// It plays at half speed.
constexpr const char* GuillotineClip = "GuillotineSlice";

constexpr int CutsPerRoll = 3;
constexpr float KnifeStep = 1.2f, PieceGap = 0.2f, LastPieceGap = 0.15f;
constexpr float PrepareSeconds = 0.7f, EndSeconds = 0.1f, LeanSeconds = 0.3f;
constexpr float BurstHeight = 1.2f;
constexpr Vec2 TipPosition{0, 500};

}  // namespace

void PlayerKnife::OnCreate() {
    const Inventory::Knife& knife = *Database::Instance().GetSelectedItemByType<Inventory::Knife>();
    Node& model = Instantiate(knife.cutPhasePrefabSoft.Require(), knifeRoot);
    animator = model.Require<Animator>();
    _dropEffector = model.Require<DropEffector>();
    SetKnifeDuration();
}

void PlayerKnife::SetKnifeDuration() {
    for (const AnimationClip* clip : animator->Clips()) {
        if (std::ranges::count(SliceClips, clip->Name()) > 0) duration = clip->Length();
        // At half speed a clip of 0.4 seconds takes 0.8, so the length is doubled.
        if (clip->Name() == GuillotineClip) duration = 2 * clip->Length();
    }
}

Task PlayerKnife::PrepareSlice(float rollsOffset, bool isAuto) {
    if (!isAuto) ShowTip();
    isEndSicle = false;
    _rollsOffset = rollsOffset;
    animator->Play(parepareClip);
    animator->SetSpeed(1);
    co_await ::Wait(PrepareSeconds);
    // Both stay off until the knife is raised, so a finger that is already down cannot start a cut
    // early.
    _autoPlay = isAuto;
    isInputEnable = !isAuto;
    co_await NextFrame();
}

void PlayerKnife::ShowTip() {
    auto& tutorials = PlayerData::Instance().tutorials;
    if (tutorials.Value().isShowedCut) return;
    UIScreens::Instance()
        .GetElement<WidgetTutorial>()
        ->ShowTutor("tutorial_hold_to_slice")
        .SetWindowPosition(TipPosition)
        .SetIsEverlasting(true);
    tutorials.Value().isShowedCut = true;
    tutorials.Save();
    isShowedTutorial = true;
}

void PlayerKnife::CloseTip() {
    const UIScreens* screens = UIScreens::Existing();
    if (!std::exchange(isShowedTutorial, false) || !screens) return;
    if (const auto tip = screens->GetElement<WidgetTutorial>()) tip->StopTutoral(false);
}

void PlayerKnife::AddRolls(const std::vector<Ref<Node>>& pieces) {
    slicedRolls.insert(slicedRolls.end(), pieces.begin(), pieces.end());
    for (const Ref<Node>& piece : slicedRolls) piece->SetParent(placeOrgin);
}

Task PlayerKnife::Wait() {
    co_await Until([this] { return isEndSicle; });
    co_await ::Wait(EndSeconds);
}

void PlayerKnife::OnUpdate() {
    const bool isHeld = Input::Pointer().held || Input::TouchCount() > 0;
    const bool isPaused = Time::Delta() == 0;
    if (isSliceProcces || isPaused || !(_autoPlay || (isInputEnable && isHeld))) return;
    animator->SetTrigger("Cut");
    // Holds back further triggers until OnEndSlice, so a held finger gives one cut for each slice.
    isSliceProcces = true;
}

void PlayerKnife::OnEndSlice() {
    isSliceProcces = false;
    OnSlicied();
}

void PlayerKnife::OnSlicied() {
    Sounds::Play(&Sounds::cutDefault);
    Sounds::Play(&Sounds::knockDefault);
    CloseTip();
    if (slicedRolls.empty()) return;

    ++_cutStep;
    VibrationInitiator::Instance().VibrateByType(HapticTypes::RigidImpact);
    InitiateParticle();
    // Leaving the holder first keeps the cut piece behind when the holder moves the rest on.
    slicedRolls.front()->SetParent(Self().Parent());
    Tween::Rotate(slicedRolls.front(), {-pieceLean, 0, 0}, LeanSeconds, RotateMode::WorldAdd).Ease(Ease::OutBack);
    if (slicedRolls.size() > 1 && _cutStep < CutsPerRoll) {
        StepKnifeAndCamera(KnifeStep);
        StepForward(placeTweener, *placeOrgin, PieceGap);
    }
    // Counted before the pop: the piece being cut, plus one that needs no cut of its own. A single
    // roll of four pieces thus ends at its third cut, with two in the queue.
    if (slicedRolls.size() <= 2) End();
    slicedRolls.pop_front();
    if (_cutStep >= CutsPerRoll && !slicedRolls.empty()) OnLastSushiCut();
}

// Three cuts free four pieces, so the fourth leaves the queue without a cut, and the count starts
// again for the next roll. That piece still rides on the holder for its small gap and is released
// when the move completes.
void PlayerKnife::OnLastSushiCut() {
    _cutStep = 0;
    const Ref<Node> lastPiece = slicedRolls.front();
    slicedRolls.pop_front();
    StepForward(placeTweener, *placeOrgin, LastPieceGap);
    placeTweener.OnComplete(this, [this, lastPiece] {
        if (lastPiece->Parent() == placeOrgin.Get()) lastPiece->SetParent(Self().Parent());
    });
    StepKnifeAndCamera(DistanceToNextRoll());
}

float PlayerKnife::DistanceToNextRoll() const {
    // Without two pieces there is no next cut to aim at; an offset of 5 gives 5 + 2 * 1.2 = 7.4.
    if (slicedRolls.size() < 2) return _rollsOffset + 2 * KnifeStep;
    // The next cut lies midway between the next two pieces, which have yet to move by the gap.
    // With pieces at 10 and 11 and the knife at 8, the step is 10.5 + 0.15 - 8 = 2.65.
    const float firstCut = (slicedRolls[0]->Position().z + slicedRolls[1]->Position().z) / 2;
    return firstCut + LastPieceGap - knifeOrgin->Position().z;
}

void PlayerKnife::StepKnifeAndCamera(float distance) {
    StepForward(knifeTweener, *knifeOrgin, distance);
    StepForward(cameraTweener, Eye::Instance().Self(), distance);
}

void PlayerKnife::StepForward(Tween& step, Node& node, float distance) {
    step.Kill();
    step = Tween::Move(node, node.Position() + Vec3::Forward * distance, duration);
}

void PlayerKnife::End() {
    isInputEnable = _autoPlay = false;
    animator->SetTrigger("End");
    isEndSicle = true;
}

// Takes its colour from the front piece, so it must run before that piece is popped.
void PlayerKnife::InitiateParticle() {
    const Color color = slicedRolls.front()->Require<ColorAbility>().Color();
    ParticleSystem& drops = *_dropEffector->_dropEffect;
    const auto takeColor = [color](ParticleSystem& system) { system.startColor = color; };
    drops.ForEach(takeColor).emission = true;
    drops.Stop();
    drops.Play();
    _dropEffector->_dropPartiecle->SetColor(color, drops.duration);
    Instantiate(_sliceEffect, knifeOrgin->Position() + Vec3::Up * BurstHeight).ForEach(takeColor);
}
