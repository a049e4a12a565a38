/*
 * Switches three billboards between the views of a fish order. Each public function looks the
 * controller up afresh through Billboards and returns without effect when that gives null, so
 * callers need no check of their own.
 */
#include "game/fish/FishBillboards.h"

#include "game/screens/billboards/BanerController.h"
#include "sdk/MoxKit.h"

namespace FishBillboards {
namespace {

constexpr float AsideDistance = 13, AsideSeconds = 0.3f;
constexpr float AwayZ = -120, FishHeight = 4.7f, SecondHeight = 3.3f, HandOverSeconds = 0.5f;

/// Null while the adverts are off.
BanerController* Billboards() {
    const MoxKitGameConfig& config = MoxKit::gameConfig();
    // One flag equal to 1 is enough, and the scene is searched only then.
    return config.use_adinmo == 1 || config.use_admix == 1 ? Scenes::Find<BanerController>() : nullptr;
}

void SetActive(Ref<Node> billboard, bool isActive) {
    if (billboard) billboard->SetActive(isActive);
}

void Lower(Ref<Node> billboard, float height) {
    // Activated before the tween, since SetForCleaning leaves both of these boards inactive.
    SetActive(billboard, true);
    Tween::MoveY(billboard, height, HandOverSeconds);
}

}  // namespace

void SetForCleaning() {
    const BanerController* billboards = Billboards();
    if (!billboards) return;
    SetActive(billboards->_baner, true);
    SetActive(billboards->_banerFish, false);
    SetActive(billboards->_banerTvo, false);
}

void MoveAsideForCutting() {
    // The move is relative, so a second call would push the board another 13 units along z.
    if (const BanerController* billboards = Billboards())
        Tween::MoveZ(billboards->_baner, AsideDistance, AsideSeconds).Relative();
}

void HandOver() {
    const BanerController* billboards = Billboards();
    if (!billboards) return;
    const Ref<Node> wide = billboards->_baner;
    // The wide board stays active until it arrives, so it is seen leaving while the other two come
    // down.
    Tween::MoveZ(wide, AwayZ, HandOverSeconds).OnComplete(wide, [wide] { wide->SetActive(false); });
    Lower(billboards->_banerFish, FishHeight);
    Lower(billboards->_banerTvo, SecondHeight);
}

}  // namespace FishBillboards
