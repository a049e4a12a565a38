/*
 * Serves a set of nigiri chosen by the pressing score and the rice type, and hands the plate on as
 * the finished dish. `Serve` sets the order: camera, falling pieces, plate, sauce, next phase. Its
 * waits are fixed times and do not follow the number of pieces, so pieces may still be falling
 * when the later steps begin. `Prepare` must run before `Launch`, since it finds the sauce
 * component that `Serve` waits for.
 */
#include "game/fish/nigiri/NigiriSurvingPhase.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Eye.h"
#include "game/fish/FindStage.h"
#include "game/fish/nigiri/NigiriFinalPart.h"
#include "game/fish/nigiri/NigiriPhase.h"
#include "game/fish/nigiri/NigiriPhaseData.h"
#include "game/toppings/dishes/SouceSurving.h"
#include "game/toppings/plates/Plate.h"

namespace {

constexpr float CameraSeconds = 1, SecondsBeforePieces = 0.75f, SecondsBeforePlate = 0.5f, SecondsBeforeSauce = 1;
constexpr float FallSeconds = 1, SecondsBetweenPieces = 0.15f;

}  // namespace

void NigiriSurvingPhase::Prepare() {
    _souceSurving = Self().Require<SouceSurving>();
    // With a plate phase in the level, the plate comes from `GameStash`, so the built-in one is
    // neither drawn nor solid.
    const bool isOwnPlate = !GameCycle::Instance().level->IsHavePlatePhase();
    _defaultPlateBody->Require<MeshRenderer>().SetEnabled(isOwnPlate);
    _defaultPlateBody->Require<Collider>().SetEnabled(isOwnPlate);
}

const NigiriSurvingPhase::Band& NigiriSurvingPhase::BandFor(int result) const {
    // Each limit belongs to the band above it: 4 gets the empty set, 5 the smallest, and 80
    // already the biggest.
    if (result < 5) return _nigirisEmptyPrefab;
    if (result < 10) return _nigirisSmallestPrefab;
    if (result < 20) return _nigirisSmallPrefab;
    if (result < 40) return _nigirisMediumPrefab;
    if (result < 80) return _nigirisBigPrefab;
    return _nigirisBiggestPrefab;
}

Task NigiriSurvingPhase::Serve() {
    Sounds::StopAll(&Sounds::extrudeLoop);
    Eye::Instance().DoCamera(eyeAnchor, CameraSeconds, false);
    // Shorter than the camera move, so the pieces start to fall while the camera is still on its
    // way.
    co_await Wait(SecondsBeforePieces);
    DropPieces();
    co_await Wait(SecondsBeforePlate);
    HandOnPlate();
    // Sauce starts 1.5 seconds after the drop. Pieces land at 1, 1.15, 1.3 and 1.45 seconds, so a
    // fifth, at 1.6, would land after that.
    co_await Wait(SecondsBeforeSauce);
    co_await _souceSurving->Surv(SouceSurvingTranforms(), _defaultPlateBody);
    GameCycle::Instance().ToNextPhase();
}

void NigiriSurvingPhase::DropPieces() {
    const auto* pressing = FindStage<NigiriPhaseData>(GameCycle::Instance().level);
    // Without a pressing stage no pieces fall, but `Serve` goes on and still reaches the next
    // phase.
    if (!pressing) return Log::Error("Nigiri are served in a level that presses none");

    // The score picks the band and the type's number the set in it, so each band must be filled in
    // the order of `ShapeType`. The pressing phase must still exist here, as the score is asked
    // from it.
    const Prefab<>& prefab = BandFor(pressing->NigiriPhase()->GetResult())[size_t(pressing->ShapeData().shapeType)];
    const Node& set =
        Instantiate(prefab, _nigirisMainObject->Position(), _nigirisMainObject->Rotation(), _nigirisMainObject);
    float delay = 0;
    for (NigiriFinalPart* piece : set.GetAllInChildren<NigiriFinalPart>()) {
        Tween::MoveY(piece, orign->Position().y, FallSeconds)
            .Delay(delay)
            .Ease(_nigiriCurve)
            .OnComplete(this, [this, piece] { OnLanded(*piece); });
        // Staggers the falls: the third piece starts after 0.3 seconds.
        delay += SecondsBetweenPieces;
    }
}

void NigiriSurvingPhase::OnLanded(NigiriFinalPart& piece) {
    piece.Drop();
    // From here the piece belongs to the dish. Since `FinishDish` is this same node, pieces that
    // land after `HandOnPlate` are part of it too.
    piece.Self().SetParent(plate);
    VibrationInitiator::Instance().QuickVibrate();
    Sounds::Play(&Sounds::landRoll);
}

void NigiriSurvingPhase::HandOnPlate() {
    fishes.clear();
    if (GameStash::AllNigiriFish) GameStash::AllNigiriFish->SetParent(this);
    // The chosen plate is moved to the serving place and becomes a child of `plate`, so it travels
    // with the finished dish.
    if (GameStash::Plate) GameStash::Plate->Self().SetPosition(plate->Position()).SetParent(plate);
    GameStash::FinishDish = plate;
    isLaunched = true;
}

const std::vector<Ref<Node>>& NigiriSurvingPhase::SouceSurvingTranforms() const {
    return GameStash::Plate ? GameStash::Plate->SouceTransforms() : _defaultSoucePositions;
}
