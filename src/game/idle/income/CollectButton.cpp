/*
 * Shows the collectable money on a button that pulses while shown and shrinks away when hidden.
 */
#include "game/idle/income/CollectButton.h"

#include "engine/ui/UiText.h"
#include "game/idle/common/Pulsing.h"

void CollectButton::SetMoneyCount(float count) {
    moneyCount->SetText(fmt::format("+{}", int(count)));
}

void CollectButton::OnActivated() {
    // A shrink left running would disable the button again when it ends.
    shrinking.Kill();
    CustomButton::OnActivated();
}

void CollectButton::Show() {
    _isInteractible = true;
    Active();
    ResetState();
    pulse = StartTask(Pulsing(Self()));
}

void CollectButton::Hide() {
    // Stopped first, so that no new beat disturbs the shrinking scale.
    pulse.Stop();
    shrinking = Tween::Scale(this, 0, 0.4f).OnComplete(this, [this] { Disable(); });
}
