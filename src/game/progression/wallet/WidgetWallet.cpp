/*
 * Draws the money and crystal counts from the saved player data and keeps no amounts of its own.
 * Show redraws both, and a completed level redraws the crystals; after any other change the caller
 * must use UpdateCounter or UpdateCrystalsCounter. The punches only animate the icons and leave
 * the numbers as they are.
 */
#include "game/progression/wallet/WidgetWallet.h"

#include "engine/ui/UiImage.h"
#include "game/core/audio/Sounds.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/roadmap/LevelCrystal.h"

namespace {

// Below this level the crystal display stays hidden, though its text is still kept up to date.
constexpr int FirstLevelWithCrystals = 16;

}  // namespace

int WidgetWallet::ShownCrystals() {
    return PlayerData::Instance().crystals + LevelCrystal::crystalsCollectedOnLevel;
}

void WidgetWallet::OnCreate() {
    // The wallet can stay up from one level to the next without being shown anew. It waits for the next screen.
    Runtime::OnCompleteLevel.Subscribe(this, [this] { Tween::Call(this, 0, [this] { RefreshCrystals(); }); });
}

void WidgetWallet::Show(bool) {
    UpdateCounter(false);
    Self().SetActive(true);
    RefreshCrystals();
}

void WidgetWallet::RefreshCrystals() {
    UpdateCrystalsCounter(false);
    // The screen is read at the moment of the refresh, so the result holds only until the screen
    // changes.
    const bool isTipsScreen = UIScreens::Instance().CurrentScreen() == TypeScreen::TEABANK_SCREEN;
    _crystalsImage->Self().SetActive(PlayerData::Instance().level >= FirstLevelWithCrystals && !isTipsScreen);
}

void WidgetWallet::UpdateCounter(bool playSound) {
    moneyCountText->SetText(std::to_string(PlayerData::Instance().money.Value()));
    if (playSound) Sounds::Play(&Sounds::updateCash);
}

void WidgetWallet::UpdateCrystalsCounter(bool playSound) {
    crystalsCountText->SetText(std::to_string(ShownCrystals()));
    if (playSound) Sounds::Play(&Sounds::updateCash);
}

void WidgetWallet::MoneyPunch() {
    if (_moneyImageTransform && !tweener.IsPlaying()) tweener = Punch(_moneyImageTransform);
}

void WidgetWallet::CrystalPunch() {
    if (!crystalsTweener.IsPlaying()) crystalsTweener = Punch(_crystalsImageTransform);
}

Tween WidgetWallet::Punch(Ref<RectTransform> icon) {
    // The sound hangs on the start of the tween, so a punch that is skipped makes no sound either.
    return Tween::PunchScale(icon, Vec3::All(0.15f), 0.08f).OnStart(this, [] { Sounds::Play(&Sounds::updateCash); });
}
