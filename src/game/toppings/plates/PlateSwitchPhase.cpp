/*
 * Runs the choice of a plate, keeping the shelf's row as a queue whose front plate drops next.
 * Launch gathers the templates, spawns them on the shelf, drops the first plate by itself and only
 * then listens for taps. During a drop the plate calls back to send the old one to the end of the
 * row, and after landing OnMouseUpInGripProcess removes it from the queue, closes the gap and
 * records it as the choice. _isInAction and Plate::IsInAction hold off taps while things move.
 * NextStage closes the stage and advances the game cycle.
 */
#include "game/toppings/plates/PlateSwitchPhase.h"

#include "game/core/audio/Sounds.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Plate.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/toppings/plates/Plate.h"
#include "game/toppings/plates/PlateRewardBoostDisplay.h"
#include "game/toppings/plates/ScreenPlateSwitch.h"
#include "sdk/MoxKit.h"

namespace Game {
namespace {

constexpr float CameraSeconds = 1, SecondsToFirstDrop = 1, SecondsToFirstTap = 1;
constexpr float ShelfExit = 20, ShelfExitSeconds = 0.5f;
constexpr int FullResult = 100, PlainResult = 60;

ScreenPlateSwitch& PlateScreen() {
    return *UIScreens::Instance().GetElement<ScreenPlateSwitch>();
}

}  // namespace

int PlateSwitchPhase::GetResult() {
    // A nonzero setting gives the full result even when a reward plate was offered and refused.
    const bool isAlwaysPerfect = MoxKit::gameConfig().return_perfect_result_on_plate_switch != 0;
    return isAlwaysPerfect || _isAfterReward || !hasRewardPlate ? FullResult : PlainResult;
}

void PlateSwitchPhase::Launch() {
    SetPlates();
    _isStageActive = true;
    // The flag is shared by all plates, so one left set by an interrupted drop would block every
    // tap in this run.
    Plate::IsInAction = false;
    Eye::Instance().DoCamera(_camera, CameraSeconds, false);
    LaunchPlates();
    StartTask(DropFirstPlate());
    OrderMediator::Add(*this);
}

void PlateSwitchPhase::SetPlates() {
    const Database& database = Database::Instance();
    std::vector<Inventory::Plate*> items = database.GetInventoryItems<Inventory::Plate>();
    for (Inventory::Plate* item : database.GetItemsByType<Inventory::Plate>()) {
        // Reward plates not yet owned join the inventory's plates as offers, and a single one is
        // enough to make GetResult care whether it was taken.
        if (!item->isByReward || database.IsOwned(item)) continue;
        items.push_back(item);
        hasRewardPlate = true;
    }
    for (const Inventory::Plate* item : items) {
        auto& plate = item->platePrefabSoft.Require<Plate>();
        // These values go onto the template, so they must be set before PlaceOnShelf makes the
        // copy that the player sees.
        plate.SetIsByReward(!database.IsOwned(item));
        plate.plateAdRewardName = item->adRewardName;
        plate.SetIsByIdle(item->isOnIdle());
        plate.asset = item;
        _plates.emplace_back(plate);
    }
}

void PlateSwitchPhase::LaunchPlates() {
    // Walking backwards puts reward plates of the front group, which SetPlates added last, ahead
    // of that group's other plates.
    for (auto plate = _plates.rbegin(); plate != _plates.rend(); ++plate) {
        if ((*plate)->IsByIdle()) PlaceOnShelf(**plate);
    }
    // Counted between the two loops, while the row holds only the front group. Three such plates
    // choose the third effect, none chooses the first, and more than the list covers choose the
    // last. The list must not be empty.
    const int frontGroupSize = int(_platesInPolka.size());
    _currentBoostEffect =
        _boostMultipEffects.at(std::clamp(frontGroupSize - 1, 0, int(_boostMultipEffects.size()) - 1));

    for (const Ref<Plate>& plate : _plates) {
        if (!plate->IsByIdle()) PlaceOnShelf(*plate);
    }
}

void PlateSwitchPhase::PlaceOnShelf(const Plate& original) {
    const int index = int(_allSpawnedPlates.size());
    // Plates beyond the last slot share it and stay hidden. With five slots, the plate with index
    // 6 waits inactive at slot 4.
    _lastPlateTransformId = std::min(index, LastSlot());
    const Node& slot = *_platePositions[_lastPlateTransformId];

    Plate& plate = Instantiate(original, slot.Position(), slot.Rotation(), _polka);
    plate.LaunchPlate(*_plateSelectPosition, *this);
    plate.Self().SetActive(index <= LastSlot());
    _allSpawnedPlates.emplace_back(plate);
    _platesInPolka.emplace_back(plate);
}

Task PlateSwitchPhase::DropFirstPlate() {
    co_await Wait(SecondsToFirstDrop);
    PlateScreen().Show(false);
    DropFrontPlate();
    co_await Wait(SecondsToFirstTap);
    // Taps are connected only now, so none can arrive during the first drop.
    PlateScreen().OnScreenTapped = [self = Ref(*this)] {
        if (self) self->OnMouseDownHandler();
    };
}

void PlateSwitchPhase::OnMouseDownHandler() {
    if (!_isStageActive || _isInAction || Plate::IsInAction || _platesInPolka.empty()) return;
    HideBoost();
    // The offer was for the plate that is about to leave.
    PlateScreen().AdsMediator().Disable();
    DropFrontPlate();
    PlateScreen().FinishTutorilTap();
}

void PlateSwitchPhase::DropFrontPlate() {
    FirstPlateInQueue()->PackToTable([this] { OnMouseUpInGripProcess(); });
}

// Called while the next plate is still falling, so _tablePlate is still the old one. Clearing
// _isInAction matters as well, since OnMouseUpInGripProcess returns early while it is set.
void PlateSwitchPhase::HideTablePlate() {
    if (_tablePlate) {
        _tablePlate->DoTablePlateBack(Slot(_lastPlateTransformId));
        _platesInPolka.push_back(_tablePlate);
    }
    _isInAction = false;
}

void PlateSwitchPhase::DequeueActivePlate() {
    if (_activePlate && FirstPlateInQueue().Get() == _activePlate.Get()) _platesInPolka.pop_front();
}

void PlateSwitchPhase::UpdateActivePlate(Plate& plate) {
    _activePlate = plate;
    Sounds::Play(&Sounds::switchPlate);
}

void PlateSwitchPhase::UpdateTablePlate(Plate& plate) {
    _tablePlate = plate;
}

void PlateSwitchPhase::OnMouseUpInGripProcess() {
    if (!_isStageActive || !_activePlate || _isInAction) return;
    PlateScreen().StopHoldTutorial();

    Plate& landed = *FirstPlateInQueue();
    if (landed.IsByReward()) ShowBoost(landed);
    // Taps stay blocked until the plate sent back has grown again on the shelf, when
    // DoTablePlateBack clears the flag.
    _isInAction = true;
    _platesInPolka.pop_front();

    if (_platesInPolka.size() > 1) {
        if (Plate* newcomer = ShowFirstHiddenPlate()) newcomer->DoMoveToPosition(Slot(LastSlot()), 0);
    }
    CloseUpRow(LastSlot());
    // On the first landing no plate goes back, so nothing else would clear the flag. The row is
    // now one shorter for good, and the slot for returning plates moves forward with it: three
    // plates in three slots leave slot 1 as the last one filled.
    if (!_tablePlate) {
        _isInAction = false;
        --_lastPlateTransformId;
    }

    // A beginner must try a second plate first, if there is one.
    const bool isLearnt = PlayerData::Instance().tutorials.Value().isShowedSwitchPlate;
    if (isLearnt || _platesInPolka.empty()) PlateScreen().ShowNextButton(true);
    UpdateTablePlate(landed);
    // From here on AcceptsNext can be true and the plate's own button handler accepts a press.
    GameStash::Plate = landed;
}

Plate* PlateSwitchPhase::ShowFirstHiddenPlate() {
    for (const Ref<Plate>& plate : _platesInPolka) {
        if (plate->Self().ActiveSelf()) continue;
        plate->Self().SetActive(true);
        return plate.Get();
    }
    return nullptr;
}

// Hidden plates are skipped without using up a slot. Each hop starts a little after the one before
// it: with a delay of 0.1, slot 2 starts after 0.2 seconds.
int PlateSwitchPhase::CloseUpRow(int mostSlots) {
    int slot = 0;
    for (const Ref<Plate>& plate : _platesInPolka) {
        if (slot == mostSlots) break;
        if (!plate->Self().ActiveSelf()) continue;
        plate->DoMoveToPosition(Slot(slot), _delayBetweenJumps * slot);
        ++slot;
    }
    return slot;
}

void PlateSwitchPhase::ShowBoost(Plate& plate) {
    Node& anchor = plate.BoostDisplayTransform();
    _plateRewardBoostDisplay = Instantiate(_plateRewardDisplayPrefab, anchor.Position(), anchor.Rotation(), anchor);
    // A multiplier of 1.5 is shown as 50, the share that it adds.
    _plateRewardBoostDisplay->UpdateDisplay(std::trunc((_currentBoostEffect - 1) * 100));
    _plateRewardBoostDisplay->ScaleUp();
}

void PlateSwitchPhase::HideBoost() {
    // The member is emptied at once, so a new label can be stored while the old one shrinks. The
    // callback keeps its own reference for destroying it.
    const Ref<PlateRewardBoostDisplay> label = std::exchange(_plateRewardBoostDisplay, nullptr);
    if (label) label->ScaleDown([label] { Destroy(label); });
}

bool PlateSwitchPhase::AcceptsNext() const {
    return GameStash::Plate && _isStageActive && !Plate::IsInAction;
}

void PlateSwitchPhase::NextStage(bool isAfterReward) {
    if (!AcceptsNext()) return;
    _isAfterReward = isAfterReward;
    if (isAfterReward) UIScreens::Instance().GetElement<ScreenOrderCompletion>()->BoostedByPlate(_currentBoostEffect);
    HideBoost();
    // Cleared before the cycle moves on, so that AcceptsNext turns down a second press.
    _isStageActive = false;
    Tween::MoveZ(_polka, ShelfExit, ShelfExitSeconds).Relative().OnComplete(this, [this] { _polka->SetActive(false); });
    PlateScreen().Hide(false);
    GameCycle::Instance().ToNextPhase();
}

void PlateSwitchPhase::SwitchPlateToEnd() {
    if (_isInAction || _platesInPolka.empty()) return;
    _isInAction = true;
    std::vector<Vec3> path;
    for (const Ref<Node>& point : _backPathPoints) path.push_back(point->Position());
    FirstPlateInQueue()->DoMoveBack(std::move(path), _hideDuration, _hideCurve, [this] { OnSentToEnd(); });
}

void PlateSwitchPhase::OnSentToEnd() {
    const Ref<Plate> sent = FirstPlateInQueue();
    _platesInPolka.pop_front();
    // The sent plate is out of the queue at this point, so the others close up without it and the
    // count returned is the first free slot.
    const int freeSlot = CloseUpRow(LastSlot());
    _platesInPolka.push_back(sent);

    if (IsPolkaOverFlowed()) sent->Self().SetActive(false);
    // With more plates than slots, the hidden plate nearest the front takes the free slot. The
    // sent plate has just been hidden at the back, so the search finds at least that one and
    // cannot return null.
    Plate* last = IsPolkaOverFlowed() ? ShowFirstHiddenPlate() : sent.Get();
    last->DoMoveToPosition(Slot(freeSlot), 0, [this] { _isInAction = false; });
}

Vec2 PlateSwitchPhase::CallculatePosition() const {
    return Eye::Instance().MainCamera().WorldToScreenPoint(Slot(0)).XY();
}

}  // namespace Game
