/*
 * Dims everything it has stored except the thing in focus. `SetupObjects` has to come first, since
 * the passes touch only stored colours, and `Release` ends the work. Dimming, relighting and
 * resetting share one tween, so a reset can stop whichever is running.
 */
#include "game/idle/tutorials/ObjectFocuser.h"

#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/Pulsing.h"

void ObjectFocuser::SetupObjects(const std::vector<Ref<Node>>& exempt) {
    // Gives back the colours of an earlier setup, or dimmed ones would be stored as the originals.
    Release(true);
    ColorStore all;
    all.AddMeshes(Self());
    all.AddGraphics(Self());
    all.AddGraphics(UIScreens::Instance().Self());
    all = all.Outside(exempt);
    _allObjectsMeshs = all.OfKind(ColorStore::Kind::Mesh);
    _allSkinedMeshs = all.OfKind(ColorStore::Kind::Skin);
    images = all.OfKind(ColorStore::Kind::Image);
    texts = all.OfKind(ColorStore::Kind::Text);
}

void ObjectFocuser::SetUpFocusColors() {
    _defaultFocusObjectColor = {};
    for (const ColorStore* store : {&_allObjectsMeshs, &_allSkinedMeshs, &images, &texts}) {
        // Taken from the stores and not from the screen, so these are the undimmed colours.
        _defaultFocusObjectColor.Add(store->Within({_focusedObject, _additionalFocusObject}));
    }
}

void ObjectFocuser::RunDimmingPasses(float s) const {
    HideObjects(s);
    HideSkins(s);
    HideImages(s);
    HideTexts(s);
}

void ObjectFocuser::RunRestoringPasses(float v) const {
    ResetObjects(v);
    ResetSkins(v);
    ResetImages(v);
    ResetTexts(v);
}

void ObjectFocuser::FocusOnItem(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly,
                                Action OnHideObjects, bool extraPulse) {
    // Relights the former focus and everything else, so that the new dimming starts from the
    // stored colours.
    ResetAllObjects(true);
    _focusedObject = focusObject;
    _additionalFocusObject = additionalObject;
    SetUpFocusColors();
    HideAllObjects(immediatly, std::move(OnHideObjects));
    // Has to follow the dimming, whose passes cover the focused objects too. Done at once, this
    // lights them again; done over time, the tween still dims them later.
    ResetFocusObjects(true, extraPulse);
}

void ObjectFocuser::HideAllObjects(bool immediatly, Action OnHideObjects) {
    if (immediatly) {
        RunDimmingPasses(1);
        if (OnHideObjects) OnHideObjects();
        return;
    }
    fading = Tween::Progress(this, _hideDuration, [this](float s) { RunDimmingPasses(s); });
    fading.Ease(_hideCurve).OnComplete(this, [this, OnHideObjects] {
        Log::Info("124");
        // Relighting only begins here, and the callback does not wait for it. With the default
        // durations the callback comes after 2 seconds, and the focus is fully lit after 2.5.
        ResetFocusObjects(false, false);
        if (OnHideObjects) OnHideObjects();
    });
}

void ObjectFocuser::ResetFocusObjects(bool immediatly, bool extraImpulse) {
    if (immediatly) {
        _defaultFocusObjectColor.Approach(1);
        if (extraImpulse) StartPulse();
    } else {
        fading = Tween::Progress(this, _showDuration, [this](float v) { _defaultFocusObjectColor.Approach(1, v); });
        fading.OnComplete(this, [this] { StartPulse(); });
    }
}

void ObjectFocuser::StartPulse() {
    // Stopped first, so that two pulses never work on the same node. The additional object is lit
    // but does not pulse.
    _shakeCoroutine.Stop();
    _shakeCoroutine = StartTask(Pulsing(_focusedObject, [] { return !IdleSave::IsRoomTutorialDone(); }));
}

void ObjectFocuser::ResetAllObjects(bool immediatly) {
    fading.Kill();
    _shakeCoroutine.Stop();
    if (immediatly) return RunRestoringPasses(1);
    fading = Tween::Progress(this, _showDuration, [this](float v) { RunRestoringPasses(v); });
}

void ObjectFocuser::Release(bool immediatly) {
    ResetAllObjects(immediatly);
    if (immediatly) return Forget();
    // The fade reads the stores until its end, so they may be emptied only then.
    fading.OnComplete(this, [this] { Forget(); });
}

void ObjectFocuser::Forget() {
    _allObjectsMeshs = _allSkinedMeshs = images = texts = _defaultFocusObjectColor = {};
}
