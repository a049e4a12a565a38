#include "game/idle/tutorials/ObjectFocuser.h"

#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/Pulsing.h"

void ObjectFocuser::SetupObjects(const std::vector<Ref<Node>>& exempt) {
    Release(true);
    ColorStore all;
    all.AddMeshes(Self());
    all.AddGraphics(Self());
    all.AddGraphics(UIScreens::Instance().Self());
    everything = all.Outside(exempt);
}

void ObjectFocuser::FocusOnItem(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly, Action OnHideObjects, bool extraPulse) {
    ResetAllObjects(true);
    _focusedObject = focusObject;
    focusSet = everything.Within({focusObject, additionalObject});
    HideAllObjects(immediatly, std::move(OnHideObjects));
    ResetFocusObjects(true, extraPulse);
}

void ObjectFocuser::HideAllObjects(bool immediatly, Action OnHideObjects) {
    if (immediatly) {
        everything.Approach(_hideItemsMultip);
        if (OnHideObjects) OnHideObjects();
        return;
    }
    fading = Tween::Progress(this, _hideDuration, [this](float s) { everything.Approach(_hideItemsMultip, s); });
    fading.Ease(_hideCurve).OnComplete(this, [this, OnHideObjects] {
        Log::Info("124");
        ResetFocusObjects(false, false);
        if (OnHideObjects) OnHideObjects();
    });
}

void ObjectFocuser::ResetFocusObjects(bool immediatly, bool extraImpulse) {
    if (immediatly) {
        focusSet.Approach(1);
        if (extraImpulse) StartPulse();
    } else {
        fading = Tween::Progress(this, _showDuration, [this](float v) { focusSet.Approach(1, v); });
        fading.OnComplete(this, [this] { StartPulse(); });
    }
}

void ObjectFocuser::StartPulse() {
    _shakeCoroutine.Stop();
    _shakeCoroutine = StartTask(Pulsing(_focusedObject, [] { return !IdleSave::IsRoomTutorialDone(); }));
}

void ObjectFocuser::ResetAllObjects(bool immediatly) {
    fading.Kill();
    _shakeCoroutine.Stop();
    if (immediatly) return everything.Approach(1);
    fading = Tween::Progress(this, _showDuration, [this](float v) { everything.Approach(1, v); });
}

void ObjectFocuser::Release(bool immediatly) {
    ResetAllObjects(immediatly);
    if (immediatly) {
        everything = {};
    } else {
        fading.OnComplete(this, [this] { everything = {}; });
    }
}
