/*
 * Leads a tap on the button and a tap on the order bubble into TryPress, which starts the
 * animation and shuts out further presses by making the button unclickable. Only the tap on the
 * button itself plays the sound.
 */
#include "game/screens/start/StartLevelButton.h"

#include "engine/ui/UiButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/WidgetOrder.h"

void StartLevelButton::OnActivated() {
    Tween::KillAll(Self());
    CustomButton::OnActivated();
    if (caption) caption->SetActive(true);
    ResetLook();

    const Ref<WidgetOrder> bubble = UIScreens::Instance().GetElement<WidgetOrder>();
    if (!bubble) return;
    bubbleButton = bubble->StartLevelButton();
    // Another activation without a disable in between would otherwise add a second handler.
    bubbleButton->onClick.Unsubscribe(this);
    bubbleButton->onClick.Subscribe(this, [this] { Play(); });
}

void StartLevelButton::OnDisable() {
    if (bubbleButton) bubbleButton->onClick.Unsubscribe(this);
}

void StartLevelButton::OnPointerClick(const PointerEvent&) {
    if (TryPress() && PressSound()) Sounds::Play(PressSound());
}

void StartLevelButton::Play() {
    TryPress();
    // This drops every handler of the bubble, not just the one that was added here.
    if (bubbleButton) bubbleButton->onClick.Clear();
}

bool StartLevelButton::TryPress() {
    if (!IsClickable()) return false;
    SetIsClickable(false);
    VibrationInitiator::Instance().VibrateByType(HapticTypes::SoftImpact);
    if (caption) caption->SetActive(false);
    StopTasks();
    StartTask(Press());
    return true;
}
