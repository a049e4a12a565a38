/*
 * Deals the day's orders onto the sheets and animates the step to the next one. `Show` hides at
 * once to clear earlier tweens and tasks, deals through `SetLevelPoints`, and then starts
 * `PopSheetsIn`. Dealing also starts the transition to the coming order, which waits for its sheet
 * to pop in before it throbs. `tweener` holds the latest fill or punch, so that `Hide` can kill
 * it.
 */
#include "game/progression/roadmap/WidgetRoadmap.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/inventory/Plate.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/progression/roadmap/RoadMapUI.h"
#include "game/progression/roadmap/RoadmapElement.h"

namespace {

constexpr float FadeSeconds = 0.4f;

bool IsOn(TypeScreen screen) {
    return UIScreens::Instance().CurrentScreen() == screen;
}

void ShowComingOrder(RoadmapElement& sheet, const LevelData& level) {
    using enum RoadmapElement::SheetType;
    using enum RoadmapElement::SheetColor;
    // A bonus level counts as one even if it also has a chest.
    if (level.LevelType() == LevelData::LevelTypes::Bonus) {
        sheet.SetOrder(BONUS, level.LevelSprite());
    } else if (level.Chest() == LevelData::ChestBox::Chest) {
        // Only the exact type `Plate` gives a blue sheet. A derived type, or a chest level without
        // a present, gives a pink one.
        const bool givesPlate = level.present && typeid(*level.present) == typeid(Inventory::Plate);
        sheet.SetOrder(GIFT, level.LevelSprite(), givesPlate ? Blue : Pink);
    } else {
        sheet.SetOrder(DEFAULT);
    }
}

}  // namespace

void WidgetRoadmap::OnCreate() {
    canvasGroup = Self().Require<CanvasGroup>();
}

void WidgetRoadmap::Show(bool) {
    // The flare's tween and the throbbing never end by themselves, so a second `Show` without this
    // would run them twice.
    Hide(true);
    _roadMapUI->Self().SetActive(IsOn(TypeScreen::START_GAME));
    Self().SetActive(true);
    if (IsOn(TypeScreen::START_GAME)) CallculatePosition();
    flareTweener = Tween::PunchScale(flare, Vec3::All(0.3f), 0.6f, 0).Loops(Tween::Forever);
    SetLevelPoints();
    StartTask(PopSheetsIn());
}

void WidgetRoadmap::Hide(bool immediately) {
    for (const Tween& tween : {tweener, flareTweener, fade}) tween.Kill();
    StopTasks();
    // Without a canvas group, as before `OnCreate`, there is nothing to fade, so the node is
    // switched off directly.
    if (immediately || !canvasGroup) return Self().SetActive(false);
    fade = Tween::Fade(*canvasGroup, 0, FadeSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

void WidgetRoadmap::CallculatePosition() {
    mapRT->Self().SetPosition(Canvas::Over(Eye::Instance().RoadmapPosition().Position()));
}

void WidgetRoadmap::SetLevelPoints() {
    for (const auto& sheet : roadmapElements) sheet->Self().SetActive(false);
    // On the progress screen the level just played has not been counted yet.
    const int counter = PlayerData::Instance().level + (IsOn(TypeScreen::GAME_PROGRESS) ? 1 : 0);
    int day = 0, levelInDay = 0;
    Location::TranslateCurrentLevelNumber(counter, day, levelInDay);
    // Days count from 1 and locations from 0, so day 3 reads location 2. `at` throws for a day
    // outside the list.
    const auto& levels = Runtime::Instance().locations.at(day - 1).levelContainers;

    int sheetIndex = 0;
    for (int i = 0; i < int(levels.size()) && sheetIndex < int(roadmapElements.size()); ++i) {
        // `i` walks over levels and `sheetIndex` over sheets, which reward levels do not use up.
        // Take an order, a reward and an order, with `levelInDay` 2: level 0 gets sheet 0 as
        // passed, level 1 starts the transition to sheet 1 and is skipped, and level 2 is dealt to
        // sheet 1. This is why the test stands before the skip.
        if (i == levelInDay - 1) StartTask(TransitionToNextPointAnimation(sheetIndex, IsOn(TypeScreen::START_GAME)));
        if (levels[i]->RewardLevel()) continue;
        RoadmapElement& sheet = *roadmapElements[sheetIndex++];
        sheet.Self().SetActive(true);
        if (i < levelInDay - 1) {
            sheet.SetOrder(RoadmapElement::SheetType::PASSED);
        } else {
            ShowComingOrder(sheet, *levels[i]);
        }
    }
}

Task WidgetRoadmap::PopSheetsIn() {
    canvasGroup->SetAlpha(0);
    fade = Tween::Fade(*canvasGroup, 1, FadeSeconds);
    // All sheets shrink before the first one grows. They start 0.08 seconds apart and take 0.2
    // each, so neighbours overlap: the fifth starts 0.32 seconds after the first.
    for (const auto& sheet : roadmapElements) sheet->Self().SetLocalScale(0);
    for (const auto& sheet : roadmapElements) {
        Tween::Scale(sheet, 1, 0.2f);
        co_await WaitReal(0.08f);
    }
}

// The icon filled is that of the sheet before `element`, so the first sheet has none. With
// `immediately` that icon stays full and only a short wait remains. Otherwise it empties and
// refills, which takes about 1.7 seconds with its pauses, close to the 1.5 waited when there is no
// icon.
Task WidgetRoadmap::TransitionToNextPointAnimation(int element, bool immediately) {
    const Ref<UiImage> lastIcon = element > 0 ? &roadmapElements[element - 1]->GetIconImage() : nullptr;
    if (immediately) {
        if (lastIcon) co_await WaitReal(0.5f);
    } else if (lastIcon) {
        lastIcon->SetFillAmount(0);
        co_await WaitReal(0.5f);
        tweener = lastIcon->TweenFill(1, 0.7f);
        co_await tweener;
        co_await WaitReal(0.5f);
    } else {
        co_await WaitReal(1.5f);
    }
    co_await SheetAnim(roadmapElements[element]);
}

Task WidgetRoadmap::SheetAnim(Ref<RoadmapElement> element) {
    // The sheet must have been dealt and have popped in before a punch takes its scale for the one to return to.
    co_await NextFrame();
    co_await While([element] { return element->Self().LocalScale().x < 1; });
    element->FX()->SetAlpha(1);
    const auto punch = [&] { return tweener = Tween::PunchScale(element, Vec3::All(0.08f), 0.6f, 0); };
    while (true) {
        co_await punch();
        // This punch is not awaited, so the wait below counts from its start. A round is two beats
        // of 0.6 seconds and about 0.9 seconds of rest.
        punch();
        co_await WaitReal(1.5f);
    }
}
