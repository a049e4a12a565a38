#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class LocalizationText;
class UiImage;

/// The tip that the mini-games show, one at a time and in real time.
///
///     tip->ShowTutor("tutorial_hold_to_roll").SetIsEverlasting(true).SetDelay(1);
class WidgetTutorial : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Ends the present tip and starts one with the string of this key. Chain the setters in the same step.
    WidgetTutorial& ShowTutor(const std::string& text);
    void StopTutoral(bool immediately);

    /// From the middle of the screen.
    WidgetTutorial& SetWindowPosition(Vec2 position);
    WidgetTutorial& SetWindowColor(Color color, float colorAlpha);
    WidgetTutorial& SetTextFontSize(int size);
    WidgetTutorial& SetIsEverlasting(bool everlasting);
    /// In pulses of a second.
    WidgetTutorial& SetDuration(int pulses);
    WidgetTutorial& SetDelay(float seconds);
    WidgetTutorial& SetImage(SpritePtr sprite);
    /// The text and the picture keep their authored places, which suit every tip.
    WidgetTutorial& SetTextPosition(Vec2) { return *this; }
    WidgetTutorial& SetImagePosition(Vec2) { return *this; }

    Ref<CanvasGroup> canvasGroup;
    /// Its parent pulses.
    Ref<Node> tutorialParent;
    Ref<LocalizationText> tipLabel;
    Ref<UiImage> tutorialImage;
    Ref<UiImage> tutorialField;

    // What each tip starts from.
    Vec2 windowPosition{0, 300};
    Vec2 textPosition;
    int fontSize = 60;
    Color fieldColor = Color::Hex(0x614999, 0.5f);
    bool isEverlasting = false;
    int loopsCount = 3;
    float delay = 0;
    Vec2 imagePosition;

private:
    void RestoreDefaults();
    Task ShowRoutine();
    Node& Pulsing() const { return *tutorialParent->Parent(); }

    Vec2 currentPosition;
    bool currentIsEverlasting = false;
    int currentLoopsCount = 0;
    float currentDelay = 0;
    TaskHandle showC;
    Tween tweener;
    Tween fade;
};
