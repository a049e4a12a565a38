/*
 * Shows the cross-promotion once the configured idle time has passed. Show and Hide share one
 * static _runner, so that a new Show replaces a delay still running and Hide cancels it.
 */
#include "game/screens/services/MoxPromoManager.h"

#include "sdk/MoxKit.h"

namespace {

Task ShowWithDelay() {
    co_await Wait(float(MoxKit::gameConfig().moxPromoIdleTimeSecond));
    MoxKit::showCrossPromo();
}

}  // namespace

MoxPromoManager& MoxPromoManager::Instance() {
    if (!_instance) _instance = Scenes::Find<MoxPromoManager>();
    return _instance ? *_instance : Node::Create("MoxPromoManager").Add<MoxPromoManager>();
}

void MoxPromoManager::OnCreate() {
    if (_instance && _instance.Get() != this) return Destroy(this);
    _instance = this;
    Self().KeepAcrossLoads();
}

void MoxPromoManager::Show() {
    if (MoxKit::gameConfig().moxPromoEnabled == 0 || !MoxKit::IsRateAppPopupShown()) return;
    _runner.Stop();
    _runner = Instance().StartTask(ShowWithDelay());
}

void MoxPromoManager::Hide() {
    // Stopped first, or a delay still running would bring the promotion back after it was hidden.
    _runner.Stop();
    MoxKit::hideCrossPromo();
}
