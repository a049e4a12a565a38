/*
 * Runs the life of the card that is up. Enabling it makes it the shown one and captures the
 * interface input, each update refreshes it and closes it by time or by the back key, and
 * disabling it undoes both.
 */
#include "sdk/cards/Card.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace MoxKit {
namespace {

Ref<Card>& shown = RunStatic<Ref<Card>>();

}  // namespace

Ref<Card> Card::Shown() {
    return shown;
}

void Card::OnEnable() {
    shown = this;
    shownAt = Time::RealNow();
    Input::SetCaptured(InputLayer::Interface, true);
}

void Card::OnDisable() {
    shown = nullptr;
    Input::SetCaptured(InputLayer::Interface, false);
}

void Card::OnUpdate() {
    if (refresh) refresh(*this);
    // This test also keeps Progress from dividing by zero here.
    if (seconds > 0) {
        if (Progress() >= 1) Close(true);
    } else if (Input::KeyPressed(Key::Escape, InputLayer::Interface)) {
        Close(false);
    }
}

float Card::Progress() const {
    return Math::Clamp01(float((Time::RealNow() - shownAt + Time::Tolerance) / seconds));
}

void Card::Close(bool accepted) {
    if (!IsRunning()) return;
    // The queued step holds its own copy of the callback, as this card is destroyed below.
    if (onClose) Application::RunNextStep([answer = onClose, accepted] { answer(accepted); });
    Self().SetActive(false);
    Destroy(Self());
}

}  // namespace MoxKit
