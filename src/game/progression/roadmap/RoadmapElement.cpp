/*
 * Dresses a sheet for its order and runs the endless effects of a bonus sheet. `SetOrder` begins
 * with `Reset`, which stops the effect tasks and turns the optional parts off, so a sheet can be
 * dressed anew whatever it showed before.
 */
#include "game/progression/roadmap/RoadmapElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

UiImage& RoadmapElement::GetIconImage() const {
    return *orderIconImage;
}

void RoadmapElement::SetOrder(SheetType type, const SpritePtr& bonusSprite, SheetColor color) {
    Reset();
    switch (type) {
        case SheetType::DEFAULT: SetPictures(defaultSheetSprite, defaultIconSprite); break;
        case SheetType::PASSED: SetPictures(defaultSheetSprite, passedIconSprite); break;
        case SheetType::GIFT:
            // A blue gift gets the plate sheet and no overlay.
            SetPictures(color == SheetColor::Blue ? plateGiftSheetSprite : giftSheetSprite,
                        bonusSprite ? bonusSprite : giftIconSprite);
            if (color == SheetColor::Pink && sheetEntroptionImage) {
                sheetEntroptionImage->sprite = giftSheetEntroptionSprite;
                sheetEntroptionImage->SetEnabled(true);
            }
            break;
        case SheetType::BONUS:
            SetPictures(bonusSheetSprite, bonusIconSprite);
            if (flare) StartTask(SweepFlare());
            if (light) {
                StartTask(TurnLight());
                StartTask(PulseLight());
            }
            break;
    }
}

void RoadmapElement::Reset() {
    StopTasks();
    if (sheetEntroptionImage) sheetEntroptionImage->SetEnabled(false);
    if (flare) flare->Self().SetActive(false);
    if (light) light->Self().SetActive(false);
    // The roadmap fills this icon from 0 and may be stopped halfway, and it raises the alpha of
    // `fx` to 1. Both are put back here.
    orderIconImage->SetFillAmount(1);
    fx->SetAlpha(0);
}

void RoadmapElement::SetPictures(const SpritePtr& sheet, const SpritePtr& icon) {
    orderSheetImage->sprite = sheet;
    orderIconImage->sprite = icon;
}

Task RoadmapElement::SweepFlare() {
    flare->Self().SetActive(true);
    while (true) {
        co_await flare->TweenAnchoredX(200, 0.5f).Ease(Ease::Linear);
        // The jump back comes before the pause, so the flare waits at its start.
        flare->SetAnchoredPosition({0, flare->AnchoredPosition().y});
        co_await Wait(2);
    }
}

Task RoadmapElement::TurnLight() {
    // Multiplied by the frame time, so the speed does not hang on the frame rate: at 60 frames a
    // second a step is 1 degree, and a full circle takes 6 seconds.
    constexpr float DegreesPerSecond = -60;
    light->Self().SetActive(true);
    while (true) {
        light->Self().Rotate({0, 0, DegreesPerSecond * Time::Delta()});
        co_await NextFrame();
    }
}

// Relies on `TurnLight`, started just before it, to switch the light on.
Task RoadmapElement::PulseLight() {
    while (true) {
        for (const float scale : {0.9f, 1.f}) co_await Tween::Scale(light, scale, 0.8f).Ease(Ease::Flash);
    }
}
