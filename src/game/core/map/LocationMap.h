#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/core/screens/IScreenElement.h"

class LevelData;
class UiImage;
class UiText;

/// A day as a row of level points under its number. The map itself is the widget's first child.
class LocationMap : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    Ref<UiText> dayNumberText;
    Prefab<UiImage> pointPrefab;
    Prefab<UiImage> eventIconPrefab;
    Ref<Node> levelPointsParent;
    SpritePtr currentLevelSprite, passedLevelSprite, defaultLevelSprite;
    SpritePtr defaultBonusLevelSprite, currentBonusLevelSprite;
    SpritePtr giftSprite, newIngredientSprite, bonusLevelSprite;

protected:
    struct Manner {
        /// Marks the level after the saved one, and animates the step to it.
        bool looksAhead;
        float startScale, peakScale, restScale;
        float pulseDelay;
    };

    explicit LocationMap(Manner manner) : manner(manner) {}

private:
    void AddPoint(const LevelData& level, int stepsAhead, bool isFirstPass);
    Task HandOver(Ref<UiImage> previous, Ref<UiImage> current);
    Task Appear();

    Manner manner;
    std::vector<Ref<UiImage>> points;
    Ref<UiImage> curLevelPoint;
    Tween curPointTweener;
    Tween mapTweener;
};

/// Shows the step from the level just played to the next.
class WidgetLocationMap : public LocationMap {
public:
    WidgetLocationMap()
        : LocationMap({.looksAhead = true, .startScale = 0.5f, .peakScale = 1.1f, .restScale = 1, .pulseDelay = 2}) {}
};

/// Shows the level about to be played.
class WidgetLocationMapOnStartScreen : public LocationMap {
public:
    WidgetLocationMapOnStartScreen()
        : LocationMap(
              {.looksAhead = false, .startScale = 0.4f, .peakScale = 0.9f, .restScale = 0.8f, .pulseDelay = 0.3f}) {}
};
