#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class RectTransform;
class RoadMapUI;
class RoadmapElement;

/// The day's orders as a row of sheets, of which the next one throbs. Reward guests have no sheet.
class WidgetRoadmap : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    /// Puts the map over its anchor in the scene.
    void CallculatePosition();
    void SetLevelPoints();

    /// Orders beyond these are not shown.
    std::vector<Ref<RoadmapElement>> roadmapElements;
    Ref<Node> flare;
    Ref<RectTransform> mapRT;
    Ref<RoadMapUI> _roadMapUI;

private:
    void OnCreate() override;
    Task PopSheetsIn();
    Task TransitionToNextPointAnimation(int element, bool immediately);
    Task SheetAnim(Ref<RoadmapElement> element);

    Ref<CanvasGroup> canvasGroup;
    Tween tweener;
    Tween flareTweener;
    Tween fade;
};
