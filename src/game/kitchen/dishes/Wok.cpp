/*
 * Ties the noodle box to its transformer. `LaunchOnSurving` starts the transformer and hangs the
 * box under the closing phase; when the transformer reports that it is done, the game cycle moves
 * on to its next phase.
 */
#include "game/kitchen/dishes/Wok.h"

#include "game/core/audio/Sounds.h"
#include "game/core/order/GameCycle.h"
#include "game/kitchen/box/WokSurvingPhase.h"
#include "game/kitchen/box/WokTransformer.h"

Node& Wok::CollectBagPosition() const {
    return WokTransformer().CenterPoint();
}

void Wok::LaunchOnSurving(::WokSurvingPhase& wokPhase) {
    _wokSurvingPhase = wokPhase;
    WokTransformer().LaunchTransformer();
    SetAsCildOf(wokPhase.Self());
}

WokTransformer& Wok::WokTransformer() const {
    return Self().Require<::WokTransformer>();
}

WokSurvingPhase* Wok::WokSurvingPhase() const {
    return _wokSurvingPhase.Get();
}

void Wok::OnEnable() {
    // Heard only while the box is enabled; `OnDisable` takes the handler away again, because it
    // captures `this`.
    WokTransformer().OnWokTransformed.Subscribe(this, [this] { OnWokComplete(); });
}

void Wok::OnDisable() {
    WokTransformer().OnWokTransformed.Unsubscribe(this);
}

void Wok::PlayLandingSound() const {
    Sounds::Play(&Sounds::noodleBoxLand);
}

void Wok::OnWokComplete() {
    GameCycle::Instance().ToNextPhase();
}
