/*
 * Moves the player between the room and the city, which is built for each visit and destroyed on
 * the way back. Button taps pass a check, then perhaps an interstitial, then the same check again,
 * and only then start a flight task. Each flight starts the sky's sweep, waits, swaps room and
 * city, and holds _isInTransfering from its first step to its last, which keeps CanLeave false
 * meanwhile. The builder reference doubles as the sign that a city stands.
 */
#include "game/idle/city/City.h"

#include "engine/render/Camera.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/city/CityBuilder.h"
#include "game/idle/city/RestaurantObjectFocuser.h"
#include "game/idle/city/ScreenCity.h"
#include "game/idle/city/ScreenSkyTransition.h"
#include "game/idle/common/RoomInterstitial.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "sdk/MoxKit.h"

namespace {

ScreenRoom& RoomScreen() {
    return *UIScreens::Instance().GetElement<ScreenRoom>();
}

ScreenSkyTransition& ShownSky() {
    ScreenSkyTransition& sky = *UIScreens::Instance().GetElement<ScreenSkyTransition>();
    sky.Show(true);
    return sky;
}

}  // namespace

void City::OnStart() {
    UpdateCityButton();
    RoomScreen().CityButton().OnClickAction = [this] { TransferToCity(); };
    UIScreens::Instance().GetElement<ScreenCity>()->BackButton().OnClickAction = [this] { TransferToRoom(); };
}

void City::OnEnable() {
    Runtime::OnCompleteLevel.Subscribe(this, [this] { UpdateCityButton(); });
}

void City::OnDisable() {
    Runtime::OnCompleteLevel.Unsubscribe(this);
}

// Runs at start and again on each completed level, since reaching the level from the config can
// reveal the button. The leaderboard must be switched on there too.
void City::UpdateCityButton() {
    const MoxKitGameConfig& config = MoxKit::gameConfig();
    RoomScreen().CityButton().Self().SetActive(PlayerData::Instance().usualLevel >= config.level_to_enable_world &&
                                               config.active_leaderboard == 1);
}

void City::TransferToCity() {
    if (!RoomShower::Instance().CanLeave()) return;
    AfterRoomInterstitial(this, [this] {
        // The interstitial may have taken a while, so the room is asked again before anything is
        // torn down.
        if (!RoomShower::Instance().CanLeave()) return;
        HideTutorial();
        StartTask(FlyToCity());
    });
}

bool City::CanLeave() const {
    return _activeCityBuilder && !_isInTransfering && UIScreens::Instance().CurrentScreen() == TypeScreen::CITY_SCREEN;
}

void City::Leave(Action move) {
    if (!CanLeave()) return;
    AfterRoomInterstitial(this, [this, move] {
        // Checked again because the state may have changed during the interstitial; a second tap
        // whose turn comes once a flight is under way is dropped here.
        if (CanLeave()) move();
    });
}

void City::TransferToRoom() {
    Leave([this] { StartTask(FlyToRoom()); });
}

void City::OpenLeague() {
    Leave([] { UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN, true); });
}

void City::HideTutorial() {
    RoomScreen().HideWorldTutorial(false);
}

Task City::FlyToCity() {
    _isInTransfering = true;
    // Started a second ahead of BuildCity, which needs the prefab.
    cityPrefabSoft.LoadAsync(this, {});
    ShownSky().SkyUpsideDown(4);
    co_await Wait(1);

    RoomShower::Instance().UnloadRoom();
    RoomShower::Instance().Self().SetActive(false);
    BuildCity();
    Eye::Instance().DoCamera(_activeCityBuilder->EyeBegin(), 0.3f, false);
    co_await Wait(0.35f);

    Eye::Instance().DoCamera(_activeCityBuilder->Eye(), 1, false);
    UIScreens::Instance().GoToScreen(TypeScreen::CITY_SCREEN, false);
    RestaurantObjectFocuser::Instance().StartWorldTutorial();
    co_await Wait(0.3f);
    // The flag falls after 1 + 0.35 + 0.3 = 1.65 seconds, while the sky's sweep lasts 4, so a
    // flight back may begin before the sweep has ended.
    _isInTransfering = false;
}

Task City::FlyToRoom() {
    _isInTransfering = true;
    ShownSky().SkyDownUpside(5);
    co_await Wait(1.2f);

    RoomShower::Instance().Self().SetActive(true);
    DestroyCity();
    co_await Wait(0.2f);

    RoomShower::Instance().ShowRoom(false);
    _isInTransfering = false;
}

void City::BuildCity() {
    InstantiateBuilder();
    _activeCityBuilder->Build();
}

void City::InstantiateBuilder() {
    DestroyCity();
    _activeCityBuilder = Instantiate(cityPrefabSoft.Require<CityBuilder>(), this);
}

// The order matters: the focuser lives on the city and needs its groups to undo the tutorial, and
// the builder must clear the plates, which hang on the city's screen and would outlive it. Assets
// are unloaded once their instances are gone.
void City::DestroyCity() {
    if (!_activeCityBuilder) return;
    RestaurantObjectFocuser::Instance().Cancel();
    _activeCityBuilder->ClearData();
    DestroyNow(_activeCityBuilder);
    SoftLink::UnloadAll();
}
