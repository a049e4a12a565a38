/*
 * Runs one visit to the chests, from the entrance animation to the step that follows the screen.
 * Showing it lights the key icons, deals new boxes and sets the saved key count to zero, so from
 * then on the icons alone track what is left. Each box click puts out one icon. When none is lit,
 * the screen either finishes, if every box is open, or offers an advert that lights them all
 * again.
 */
#include "game/progression/loot/ScreenLootBox.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/keys/KeyDisplayItem.h"
#include "game/progression/loot/LootBox.h"
#include "game/screens/ads/MoxKitApp.h"

namespace {

constexpr float PopSeconds = 0.3f;

}  // namespace

void ScreenLootBox::OnEnable() {
    LootBox::OnClick.Subscribe(this, [this] { OnOpenLootBoxClick(); });
}

void ScreenLootBox::OnDisable() {
    LootBox::OnClick.Unsubscribe(this);
}

void ScreenLootBox::Show(bool) {
    // A fade-out still running from the last visit would otherwise switch the screen off after it
    // was shown.
    StopTasks();
    Self().SetActive(true);
    ActivateAllKeys();
    SpawnLootBoxes();
    CearKeysHistory();
    StartTask(Showing());
}

Task ScreenLootBox::Showing() {
    const std::array<Ref<Node>, 4> panels{topText->Self(), _bestPrize->Self(), _boxesStash->Self(), _keyStash->Self()};
    for (const auto& panel : panels) panel->SetLocalScale(0);
    // `Hiding` leaves both groups at alpha 0, so they have to be restored here.
    _backgroundCanvasGroup->SetAlpha(1);
    _areaFixerCanvasGroup->SetAlpha(1);
    background->SetTint(Color::White.WithAlpha(0));
    _adsMediator->Disable();
    Sounds::Play(&Sounds::chestroomOpen);
    Tween::Fade(*background, 1, 0.5f);
    co_await Wait(0.2f);
    // The panels start 0.2 s into the background's 0.5 s fade and take 0.3 s, so both end
    // together.
    for (const auto& panel : panels) Tween::Scale(panel, 1, PopSeconds);
}

void ScreenLootBox::Hide(bool immediately) {
    if (immediately) {
        Self().SetActive(false);
    } else if (!hiding.IsRunning()) {
        hiding = StartTask(Hiding());
    }
}

Task ScreenLootBox::Hiding() {
    HideClosedBoxes();
    Tween::Fade(*_backgroundCanvasGroup, 0, PopSeconds);
    Tween::Fade(*_areaFixerCanvasGroup, 0, PopSeconds);
    // The extra hundredth lets the fades end before the node is switched off.
    co_await Wait(PopSeconds + 0.01f);
    Self().SetActive(false);
}

void ScreenLootBox::Finish() {
    Hide(false);
    UIScreens::Instance().NextSquension(TypeScreen::LOOTBOX_SCREEN);
}

void ScreenLootBox::ActivateAllKeys() {
    isAllKeysUsed = false;
    for (const auto& key : _spawnedDisplayKeys) key->Open();
}

void ScreenLootBox::SpawnLootBoxes() {
    ClearLootBoxes();
    // The prizes must be generated before the best prize's picture is read from the collector.
    KeyCollector::Instance().GeneratePrizeList();
    _bestPrizeImage->sprite = KeyCollector::Instance().BestPrizeSprite();
    for (int i = 0; i < _lootBoxesCount; ++i) {
        LootBox& box = Instantiate(_lootBoxPrefab, _lootBoxSpawnPoint);
        // At a difference of 0.1, the first of nine boxes gets a delay of 0 and the last 0.8.
        box.SpawnChestBox(float(i) * _boxAnimationDifference);
        _spawnedLootBoxes.push_back(box);
    }
}

void ScreenLootBox::ClearLootBoxes() {
    // The list is emptied before the boxes are destroyed, so it does not hold dead ones meanwhile.
    for (const auto& box : std::exchange(_spawnedLootBoxes, {})) Destroy(box);
}

void ScreenLootBox::HideClosedBoxes() {
    for (const auto& box : _spawnedLootBoxes) {
        if (!box->IsOpened()) box->HideChest();
    }
}

bool ScreenLootBox::IsAllBoxesOpened() const {
    return std::ranges::all_of(_spawnedLootBoxes, [](const auto& box) { return box->IsOpened(); });
}

void ScreenLootBox::CearKeysHistory() {
    KeyCollector::Instance().SetCurrentKeysCount(0);
    KeyCollector::Instance().SaveKeysCount();
}

void ScreenLootBox::CloseKey() {
    const auto isHeld = [](const Ref<KeyDisplayItem>& key) { return key->IsOpened(); };
    const auto held = std::ranges::find_if(_spawnedDisplayKeys, isHeld);
    // After the third of three clicks no icon is lit, and the check below ends the round.
    if (held != _spawnedDisplayKeys.end()) (*held)->Close();
    if (std::ranges::none_of(_spawnedDisplayKeys, isHeld)) OnAllKeyUsedHandler();
}

void ScreenLootBox::OnAllKeyUsedHandler() {
    isAllKeysUsed = true;
    // The box just clicked must already report itself as opened, or the last one would lead to an
    // offer instead of the finish.
    if (IsAllBoxesOpened()) {
        After(2.5f, [this] { Finish(); });
    } else {
        After(1, [this] { OfferKeys(); });
    }
}

void ScreenLootBox::OfferKeys() {
    Tween::Scale(_keyStash, 0, PopSeconds);
    _adsMediator->ShowOffer(MoxKitApp::AD_REWARDED_3_KEYS);
    _adsMediator->SetAction([this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); });
}

// Results other than these two leave the offer as it is.
void ScreenLootBox::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    if (result == AdsMediator::ResultMediator::NoThanks) Finish();
    if (result == AdsMediator::ResultMediator::AdsDone) OnRewardedKeysHandler();
}

void ScreenLootBox::OnRewardedKeysHandler() {
    _adsMediator->Disable();
    Tween::Scale(_keyStash, 1, PopSeconds);
    // This also clears `isAllKeysUsed`, which lets the boxes take taps again.
    ActivateAllKeys();
}
