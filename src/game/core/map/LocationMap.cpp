/*
 * Draws the player's day as a row of level points and animates its entrance and exit. Show clears
 * the old row, builds one point per level through AddPoint, then starts Appear and, for a map that
 * looks ahead, HandOver. The two tasks run side by side on the same points. Hide stops both before
 * it shrinks the map away.
 */
#include "game/core/map/LocationMap.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/PopIn.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"

namespace {

constexpr float PointInterval = 0.05f;

Tween Punch(AnyNode node, float size, float seconds, int vibrato) {
    return Tween::PunchScale(node, Vec3::All(size), seconds, vibrato, 1).RealTime();
}

}  // namespace

void LocationMap::Show(bool) {
    Self().SetActive(true);
    // Appear walks `points` across its waits, so it has to stop before the list is cleared below.
    StopTasks();
    mapTweener.Kill();
    const int levelNumber = PlayerData::Instance().level + (manner.looksAhead ? 1 : 0);
    int day = 0, levelInDay = 0;
    Location::TranslateCurrentLevelNumber(levelNumber, day, levelInDay, true);
    dayNumberText->SetText(fmt::format("Day {}", day));

    DestroyChildren(levelPointsParent);
    points.clear();
    // A day counts its levels from 1, `points` from 0. For level 3 of a day `current` is 2, so the
    // first point gets -2 steps (passed), the third 0 and the fourth 1.
    const int current = levelInDay - 1;
    const bool isFirstPass = day <= std::ssize(Runtime::Instance().locations);
    for (const LevelData* level : Location::FindLocation(levelNumber)->levelContainers) {
        AddPoint(*level, int(points.size()) - current, isFirstPass);
    }
    curLevelPoint = points.at(current);
    // The first level of a day has no point before it, so HandOver gets null and leaves out that
    // half.
    if (manner.looksAhead) StartTask(HandOver(current > 0 ? points[current - 1] : nullptr, curLevelPoint));
    StartTask(Appear());
}

void LocationMap::AddPoint(const LevelData& level, int stepsAhead, bool isFirstPass) {
    const bool isBonus = level.LevelType() == LevelData::LevelTypes::Bonus;
    UiImage& point = Instantiate(pointPrefab, levelPointsParent);
    points.push_back(point);
    if (stepsAhead < 0) {
        point.sprite = passedLevelSprite;
    } else if (stepsAhead == 0) {
        point.sprite = isBonus ? currentBonusLevelSprite : currentLevelSprite;
    } else {
        point.sprite = isBonus ? defaultBonusLevelSprite : defaultLevelSprite;
    }
    point.SetNativeSize();

    // An ingredient is new only the first time round.
    const bool isNew = isFirstPass && level.LevelType() == LevelData::LevelTypes::NewIngredient;
    if (stepsAhead >= 0 && (isBonus || isNew)) {
        Instantiate(eventIconPrefab, point).sprite = isBonus ? bonusLevelSprite : newIngredientSprite;
    }
}

// AddPoint has already painted the outcome, so this first sets the sprites back by one level and
// then replays the step forward.
Task LocationMap::HandOver(Ref<UiImage> previous, Ref<UiImage> current) {
    current->sprite = defaultLevelSprite;
    if (previous) {
        previous->sprite = currentLevelSprite;
        co_await WaitReal(1.5f);
        previous->sprite = passedLevelSprite;
        Punch(previous, 0.3f, 0.5f, 1);
    }
    co_await WaitReal(0.3f);
    current->sprite = currentLevelSprite;
    co_await Punch(current, 0.3f, 0.4f, 2);
    curPointTweener = Punch(current, 0.2f, 0.8f, 1);
}

Task LocationMap::Appear() {
    for (const Ref<UiImage>& point : points) point->Self().SetLocalScale(0);
    const Ref<Node> map = Self().Child(0).SetLocalScale(manner.startScale);
    mapTweener = Tween::Scale(map, manner.peakScale, 0.2f);
    co_await mapTweener;
    mapTweener = Tween::Scale(map, manner.restScale, 0.1f);
    // The points were scaled to 0 above; ten of them take half a second to come in.
    for (const Ref<UiImage>& point : points) {
        PopIn(point->Self());
        co_await WaitReal(PointInterval);
    }
    curPointTweener = Punch(curLevelPoint, 0.1f, 1.2f, 1).Loops(Tween::Forever).Delay(manner.pulseDelay);
}

void LocationMap::Hide(bool immediately) {
    StopTasks();
    curPointTweener.Kill();
    mapTweener.Kill();
    if (immediately) return Self().SetActive(false);
    Node& map = Self().Child(0);
    mapTweener = Tween::Sequence(this).Append(Tween::Scale(map, 1.1f, 0.1f)).Append(Tween::Scale(map, 0.5f, 0.1f));
    // The node goes inactive only after the shrink, 0.2 seconds in all, or the animation would not
    // be seen.
    mapTweener.OnComplete(this, [this] { Self().SetActive(false); });
}
