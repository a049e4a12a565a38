/*
 * Scatters emojis around the customer's head and ends those that nobody catches. Show has to come
 * before ShowEmoji, which does nothing on an inactive node. ShowEmoji picks the count and starts
 * SpawnEmojis, which starts one MoveEmoji per emoji; that task places the emoji, waits out its
 * life and calls Kill on it. Bursts and coins come in through Spawn and are listed in
 * `spawnedEffects`, so that Hide can remove what is left.
 */
#include "game/customers/rating/WidgetCustomerRating.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/customers/rating/FinishEmojiPart.h"
#include "game/customers/rating/RatingBand.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"

namespace {

constexpr float FlightSeconds = 4, BonusFlightSeconds = 2, SecondsBetweenBonusEmojis = 0.04f;
// Even the shortest life outlasts the longest flight of 4 seconds, so an emoji reaches its place
// before it fades.
constexpr float ShortestLife = 5, LongestLife = 7;
constexpr int NearestRing = 360, FarthestRing = 399;
constexpr Vec2 RingCentre{0, 100};
constexpr float ConfettiSeconds = 3;

Ref<WidgetTutorialMoneyCollect> Tutorial() { return UIScreens::Instance().GetElement<WidgetTutorialMoneyCollect>(); }

/// True only the first time in a save game.
bool TakeFirstRating() {
    auto& tutorials = PlayerData::Instance().tutorials;
    if (tutorials.Value().isShowedMoneyDrag) return false;
    // Saved before the tutorial is shown, so a first rating that is cut short still counts.
    tutorials.Value().isShowedMoneyDrag = true;
    tutorials.Save();
    return true;
}

}  // namespace

void WidgetCustomerRating::Show(bool) {
    Self().SetActive(true);
    Sounds::Play(&Sounds::showWidgetCustomerRating);
}

void WidgetCustomerRating::Hide(bool) {
    DestroyChildren(emojiSpawnPosition);
    for (const Ref<Node>& effect : std::exchange(spawnedEffects, {})) Destroy(effect);
    // The flag is cleared even if the tutorial has already ended. The immediate hide puts the
    // clock back to normal at once.
    if (std::exchange(_isTutorial, false) && Tutorial()->IsRunning()) Tutorial()->Hide(true);
    Self().SetActive(false);
}

void WidgetCustomerRating::ShowEmoji(EmotionType type) {
    if (!Self().IsActive()) return;
    angle = 0;
    radius = 1;
    // A new list rather than a cleared one, since the tutorial may still share the old one.
    _spawnedEmojis = std::make_shared<EmojiList>();
    _isTutorial = TakeFirstRating();
    if (_isTutorial) Tutorial()->Show(false);

    const bool isBonus = Runtime::Instance().CurrentLevelData()->LevelType() == LevelData::LevelTypes::Bonus;
    // A result of 71 gives 7 emojis, 70 gives 6 and 40 gives 5.
    emojiSpawnCount = isBonus ? _bonusEmojiSpawnCount : RatingBand::Of(OrderMediator::result).emojiCount;
    StartTask(SpawnEmojis(type, isBonus));
    // MoveHand ignores an empty list and waits for the clock change that the tutorial's Show
    // starts, so it comes after both Show and the start of the spawning.
    if (_isTutorial) Tutorial()->MoveHand(_spawnedEmojis);
}

// The confetti hangs on the eye and is not listed in `spawnedEffects`, so Hide leaves it to run
// out its time.
void WidgetCustomerRating::PlayParticles() { Destroy(Instantiate(confettiPrefab, Eye::Instance()), ConfettiSeconds); }

Node& WidgetCustomerRating::Spawn(const Node& original, Vec3 position) {
    return *spawnedEffects.emplace_back(Instantiate(original, position, original.LocalRotation(), Self()));
}

Task WidgetCustomerRating::SpawnEmojis(EmotionType type, bool isBonus) {
    const auto& faces = type == EmotionType::Happy ? goodEmoji : type == EmotionType::Sad ? badEmoji : notBadEmoji;
    VibrationInitiator::Instance().VibrateByType(HapticTypes::Success);
    for (int i = 0; i < emojiSpawnCount; ++i) {
        VibrationInitiator::Instance().VibrateByType(HapticTypes::Success);
        FinishEmojiPart& emoji = Instantiate(emojiPrefab, emojiSpawnPosition);
        _spawnedEmojis->push_back(emoji.Self());
        Sounds::Play(&Sounds::emojiSpawn);
        emoji.emojiIcon->Require<UiImage>().sprite = Random().Pick(faces);
        StartTask(MoveEmoji(emoji.Self(), isBonus));
        // Only bonus emojis are spread over time; the others are all created in one go.
        if (isBonus) co_await Wait(SecondsBetweenBonusEmojis);
    }
}

Task WidgetCustomerRating::MoveEmoji(Ref<Node> emoji, bool isBonus) {
    if (isBonus) {
        TakeNextPlaceInSpiral();
    } else {
        TakeNextPlaceAtSide();
    }
    // The ring is flattened first and shifted afterwards: angle 90, radius 1, a draw of 380 and a
    // `yOffset` of 0.85 give (0, 323), then (0, 423).
    const Vec2 place = Vec2::Polar(angle, radius * Random().Int(NearestRing, FarthestRing + 1)) * Vec2{1, yOffset} + RingCentre;
    RectTransform::Of(emoji).TweenAnchoredPosition(place, isBonus ? BonusFlightSeconds : FlightSeconds).Ease(Ease::OutExpo);

    emoji->SetLocalScale(0);
    Tween::Scale(emoji, 1.2f, 0.3f).Delay(0.1f).Ease(Ease::OutExpo);
    Tween::Scale(emoji, 1, 0.2f).Delay(0.2f).Ease(Ease::OutExpo);
    const int tiltSide = Random().Chance(0.5f) ? -1 : 1;
    Tween::Rotate(emoji, {0, 0, tiltSide * 1.0 * Random().Int(40, 60)}, 2).Delay(0.8f).Ease(Ease::InFlash);

    // This wait is in game time, so emojis do not age while the tutorial holds the clock at 0.
    co_await Wait(Random().Range(ShortestLife, LongestLife));
    co_await Tween::Scale(emoji, 0, 0.2f).Ease(Ease::OutFlash);
    // A caught emoji may be gone by now. If it is still sending coins, Kill returns without
    // touching it.
    if (emoji) emoji->Require<FinishEmojiPart>().Kill();
}

// The angle keeps growing past 360, and its size selects the ring. The outer ring takes 30, 60 and
// so on to 360; the next takes 400, 440 and so on to 720 at radius 0.65; after that come 770, 820
// and so on at 0.35. The wider steps make up for the smaller rings.
void WidgetCustomerRating::TakeNextPlaceInSpiral() {
    constexpr float Step = 30, ExtraStepPerRing = 10;
    angle += Step;
    radius = 1;
    for (const auto& [ringStart, ringRadius] : {std::pair{360.0f, 0.65f}, std::pair{720.0f, 0.35f}}) {
        if (angle <= ringStart) break;
        radius = ringRadius;
        angle += ExtraStepPerRing;
    }
}

void WidgetCustomerRating::TakeNextPlaceAtSide() {
    constexpr float ChanceOfLowerRight = 0.34f;
    // ShowEmoji does not reset the side, so a new rating carries on the alternation.
    _isLastEmojiOnLeftSide = !_isLastEmojiOnLeftSide;
    if (_isLastEmojiOnLeftSide) {
        angle = Random().Int(110, 250);
    } else {
        // The right side straddles 0 degrees and so needs two ranges. The left and right ranges
        // leave gaps around 90 and 270, which keeps emojis from going straight up or down.
        angle = Random().Chance(ChanceOfLowerRight) ? Random().Int(290, 359) : Random().Int(0, 70);
    }
}
