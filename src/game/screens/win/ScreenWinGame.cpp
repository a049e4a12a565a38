/*
 * Fills the win screen as a post and plays its entrance, then pays the player when the next button
 * is clicked. Show picks the award pack before it starts the entrance, because the likes, the
 * emojis and the payment all read that one copy. The snapshot is taken by a task of its own beside
 * the entrance. On the click the player's money rises at once, while the number on display catches
 * up as the flying icons land.
 */
#include "game/screens/win/ScreenWinGame.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"

namespace {

constexpr int MoneyIconCount = 10;
constexpr float ScatterRadius = 100;
constexpr float PhotoLift = 150;
constexpr float CardTilt = 5;
constexpr float NextHiddenY = -400, NextShownY = 171;
constexpr float LeaveDelay = 1.7f;

}  // namespace

void ScreenWinGame::OnCreate() {
    nextButton->onClick.Subscribe(this, [this] { StartTask(OnNext()); });
    // The icons are made once and reused: each flight switches its icon on at the start and off at
    // the end.
    for (int i = 0; i < MoneyIconCount; ++i) moneyIcons.push_back(Instantiate(moneyIconTemplate, this));
    for (const Ref<Node>& icon : moneyIcons) icon->SetActive(false);
}

void ScreenWinGame::Show(bool) {
    const PlayerData& player = PlayerData::Instance();
    moneyCountText->SetText(std::to_string(player.money.Value()));
    nextButton->interactable = true;
    photoRawImage->SetEnabled(false);
    Self().SetActive(true);
    StartTask(TakeSnapshot());

    nextButton->Self().Require<UiImage>().sprite = _spriteButtonNext;
    _resultTitle->SetText("COMPLETED");
    _resultTitle->SetTint(_completedColor);
    const bool isRewardLevel = Runtime::Instance().CurrentLevelData()->RewardLevel();
    levelNumberText->SetText(isRewardLevel ? "Vip Guest" : fmt::format("Level {}", player.usualLevel.Value()));
    WritePost();
    StartTask(Showing());
}

void ScreenWinGame::Hide(bool) {
    Self().SetActive(false);
}

Task ScreenWinGame::TakeSnapshot() {
    // Show has disabled the photo, and it stays so until the new texture is set, so the picture of
    // an earlier level does not flash up.
    co_await EndOfFrame();
    photoRawImage->SetTexture(Eye::Instance().TakeSnapshot(photoFrame->LocalRect()));
    photoRawImage->SetNativeSize();
    RectTransform::Of(photoRawImage).SetAnchoredPosition({0, PhotoLift});
    photoRawImage->SetEnabled(true);
}

void ScreenWinGame::WritePost() {
    nicknameText->SetText(Random().Pick(nicknames));
    const auto found = std::ranges::find(awardPacks, Runtime::Instance().RewardStars, &AwardPack::starsToReceive);
    // This is a copy, so the like count drawn below does not change the configured list. The list
    // needs at least one pack, since at(0) throws on an empty one.
    awardPack = found != awardPacks.end() ? *found : awardPacks.at(0);
    // The upper bound is exclusive, so the 1 lets the maximum come up too: limits of 100 and 200
    // give 100 to 200.
    awardPack.LikesCount = Random().Int(awardPack.minLikesCount, awardPack.maxLikesCount + 1);
    likesCountText->SetText("0");
    profitText->SetText(fmt::format("+{}", awardPack.profitCount));
    commentText->SetText(Random().Pick(awardPack.commentsPack));
}

Task ScreenWinGame::Showing() {
    background->SetAlpha(0);
    flashImage->SetAlpha(1);
    levelNumberLent->SetLocalScale(0);
    RectTransform::Of(nextButton).SetAnchoredPosition({0, NextHiddenY});
    profitPanel->SetActive(false);
    // The card starts upright at double size, then shrinks to normal while it tilts by 5 degrees.
    instagramPanel->SetLocalScale(2).SetLocalEuler({});
    Tween::Fade(*flashImage, 0, 0.5f).Ease(Ease::InOutFlash);
    Tween::Fade(*background, 1, 0.3f);
    Tween::LocalRotate(instagramPanel, {0, 0, CardTilt}, 0.5f);
    co_await Tween::Scale(instagramPanel, 1, 0.5f).Ease(Ease::OutBack);

    Tween::Scale(levelNumberLent, 1, 0.3f);
    for (const Ref<ParticleSystem>& particles : likeParticles) {
        particles->OwnMaterial().SetMainTexture(Random().Pick(awardPack.emojies));
        particles->Self().SetPosition(likeButton->Position());
        particles->Play();
    }
    co_await IncrementLikes(awardPack.LikesCount, 1);

    profitPanel->SetActive(true);
    co_await Tween::PunchScale(profitPanel, Vec3::All(1.f / 3), 0.5f, 5);
    RectTransform::Of(nextButton).TweenAnchoredY(NextShownY, 0.2f);
}

// Counts up by elapsed time, whatever the frame rate: 200 likes in 1 second at 0.02 seconds a
// frame add 4 a frame. The sum is kept as a float so that steps below one like still add up. A
// target of 0 ends at once and leaves the "0" from WritePost.
Task ScreenWinGame::IncrementLikes(int targetLikes, float duration) {
    const float speed = float(targetLikes) / duration;
    for (float likes = 0; likes < float(targetLikes);) {
        likes += speed * Time::Delta();
        likesCountText->SetText(std::to_string(int(likes)));
        co_await NextFrame();
    }
}

Task ScreenWinGame::OnNext() {
    VibrationInitiator::Instance().QuickVibrate();
    auto& money = PlayerData::Instance().money;
    // Keeps the old amount for display. With 500 and a profit of 50, the player has 550 at once,
    // while the text climbs from 500 by 5 with each icon that lands.
    shownMoney = money;
    money.SetValue(shownMoney + awardPack.profitCount);
    const auto corners = moneyIconWallet->WorldCorners();
    // The middle between two opposite corners is the centre of the wallet icon.
    for (const Ref<Node>& icon : moneyIcons) StartTask(FlyMoneyIcon(icon, (corners[0] + corners[2]) / 2));

    // Keeps a second click from paying again during the delay; Show makes the button work again.
    nextButton->interactable = false;
    // The longest icon flight takes 0.5 + 0.3 + 0.8 = 1.6 seconds, so the 1.7 here let the last
    // one land. Raise it if the flights get longer.
    co_await Wait(LeaveDelay);
    UIScreens::Instance().GoToScreen(TypeScreen::GAME_PROGRESS);
}

Task ScreenWinGame::FlyMoneyIcon(Ref<Node> icon, Vec3 target) {
    const Vec3 start = moneyIconProfit->Position();
    icon->SetPosition(start).SetActive(true);
    co_await Tween::Move(icon, start + Vec3(Random().InCircle() * ScatterRadius, 0), 0.5f).Ease(Ease::OutQuint);
    // The random delay spreads the landings, so the amount rises in small steps.
    co_await Tween::Move(icon, target, 0.8f).Ease(Ease::InOutSine).Delay(Random().Range(0, 0.3f));
    icon->SetActive(false);
    shownMoney += awardPack.profitCount / MoneyIconCount;
    moneyCountText->SetText(std::to_string(shownMoney));
}
