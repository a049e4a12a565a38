/*
 * Plays the cutting part of an order as one task, from the arrival of the roll to the finished
 * pieces. Slicing brings in the roll, knife and camera together, lines up the stashed rolls
 * behind, and then gives all the pieces to the knife and waits for it. Launch has to supply the
 * rig before OnStart, since the task uses it straight away.
 */
#include "game/rolling/cutting/CutPhase.h"

#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/rolling/cutting/CuttingOrder.h"
#include "game/rolling/cutting/PlayerKnife.h"
#include "game/rolling/hud/WidgetSushiStash.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr float StopDistance = 10;
// The distance between the centres of neighbouring rolls in the line.
constexpr float RollWidth = 4;
/// Lays a roll's axis along the counter, with its first piece nearest.
constexpr Vec3 AlongCounter{0, -90, 0};
constexpr Vec3 KnifeWings{30, 0, 0};
constexpr float SinkSeconds = 0.3f, ArrivalSeconds = 1, CameraSeconds = 0.5f, KnifeEntrySeconds = 0.1f;

}  // namespace

void CutPhase::Launch(const Ref<PlayerRoll>& rig, bool isSkip) {
    playerRoll = rig;
    _isSkip = isSkip;
}

void CutPhase::OnStart() {
    OrderMediator::Add(Self().Add<CuttingOrder>());
    StartTask(Slicing());
}

Task CutPhase::Slicing() {
    // The point on the ground ten units ahead of the rig: a rig at (1, 2, 50) gives (1, 0, 60).
    const Vec3 stop = playerRoll->Self().Position().WithY(0) + Vec3::Forward * StopDistance;
    BringRollTo(stop);
    BringKnifeTo(stop + Vec3::Back);
    co_await Wait(SinkSeconds);

    // The rolls are placed at once, but they are switched on only after the time that the stash
    // widget returns for its own animation.
    co_await Wait(LineUpStash(stop));
    for (const Ref<Roll>& roll : playerRoll->StashRolls()) {
        roll->Self().SetActive(true);
        Tween::PunchScale(roll, Vec3::One / 3, 0.5f, 4, 1);
    }
    co_await playerKnife->PrepareSlice(_zRollsOffset, _isSkip);

    const std::vector<Ref<Node>> pieces = SplitRolls();
    playerKnife->AddRolls(pieces);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    co_await playerKnife->Wait();

    // Stored before the phase changes, so that the pieces are already there when the next one
    // begins.
    GameStash::RollsOnPlate = pieces;
    GameCycle::Instance().ToNextPhase();
}

void CutPhase::BringRollTo(Vec3 stop) {
    const Ref<Roll> roll = playerRoll->Roll;
    Tween::MoveY(playerRoll, 0, SinkSeconds);
    Tween::Move(roll, stop, ArrivalSeconds).Ease(Ease::Linear);
    Tween::Rotate(roll, AlongCounter, ArrivalSeconds);
}

void CutPhase::BringKnifeTo(Vec3 place) {
    playerKnife = Instantiate(knifePrefab, Self());
    // The knife stands at its final place while the camera reads its pivot; only afterwards is it
    // moved aside to slide in. Shifting it first would aim the camera at the wrong spot.
    playerKnife->Self().SetPosition(place);
    Tween::Move(Eye::Instance(), playerKnife->CameraPivot().Position(), CameraSeconds);
    Tween::RotateTo(Eye::Instance(), playerKnife->CameraPivot().Rotation(), CameraSeconds);
    playerKnife->Self().Translate(Vec3::Forward + KnifeWings);
    Tween::Move(playerKnife, place, KnifeEntrySeconds);
}

float CutPhase::LineUpStash(Vec3 stop) {
    Vec3 place = stop + Vec3::Forward * _zRollsOffset;
    for (const Ref<Roll>& roll : playerRoll->StashRolls()) {
        // The step comes before the placing, which leaves room for the main roll at stop. With
        // stop at z 60 and an offset of 1, the stashed rolls lie at 65, 69 and so on.
        place.z += RollWidth;
        roll->Self().SetPosition(place).SetEuler(AlongCounter);
    }
    return UIScreens::Instance().GetElement<WidgetSushiStash>()->DiscardSushiStash(playerRoll->StashRolls());
}

std::vector<Ref<Node>> CutPhase::SplitRolls() const {
    // A copy, so that putting the main roll in front does not alter the rig's stash. The pieces
    // then follow the line on the counter, nearest roll first.
    std::vector<Ref<Roll>> rolls = playerRoll->StashRolls();
    rolls.insert(rolls.begin(), playerRoll->Roll);
    std::vector<Ref<Node>> pieces;
    for (const Ref<Roll>& roll : rolls) std::ranges::copy(roll->GetSplitedRolls(), std::back_inserter(pieces));
    return pieces;
}
