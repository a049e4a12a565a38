/*
 * Serves the cut pieces as one coroutine: it makes the dish with a slot for each piece, puts a
 * plate under it, has the pieces and then the sauces laid out, and moves the game on. Pieces and
 * plate come from `GameStash`, and the finished dish is left there too. The plate is either the
 * stashed one or the dish's own, and the same choice decides where the sauces go.
 */
#include "game/rolling/serving/RollsSurvingPhase.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Environment.h"
#include "game/customers/FinishDish.h"
#include "game/rolling/serving/PieceLayout.h"
#include "game/toppings/dishes/SouceSurving.h"
#include "game/toppings/plates/Plate.h"

namespace {

constexpr float PlateDelay = 0.2f, PiecesDelay = 0.1f;

}  // namespace

void RollsSurvingPhase::Launch() {
    StartTask(Surving(GameStash::RollsOnPlate));
}

// Takes the pieces by value, so the coroutine keeps its own list across the waits.
Task RollsSurvingPhase::Surving(std::vector<Ref<Node>> pieces) {
    const Environment& environment = Environment::Instance();
    FinishDish = Instantiate(finishDishPrefab, Self());
    FinishDish->Self().SetPosition(environment.GetPosition({0, 0, environment.CurrentPosition}));
    // The slots are measured from the pieces, so this has to come before `Serving`, to which the
    // list is moved.
    FinishDish->rollsRoot->Require<PieceLayout>().Arrange(pieces);
    // The dish's own plate stays hidden through the delay, until it is settled whether a stashed
    // one takes its place.
    SetFinishDishMesh(false);
    co_await Wait(PlateDelay);

    if (GameStash::Plate) {
        // As a child of the dish, the plate goes wherever the dish is moved later.
        GameStash::Plate->Self().SetPosition(FinishDish->Self().Position()).SetParent(FinishDish);
    } else {
        SetFinishDishMesh(true);
    }
    GameStash::FinishDish = FinishDish->Self();
    co_await Wait(PiecesDelay);

    co_await FinishDish->Serving(std::move(pieces));
    co_await Self().Require<SouceSurving>().Surv(SouceSurvingTranforms(), FinishDish->Self());
    GameCycle::Instance().ToNextPhase();
}

void RollsSurvingPhase::SetFinishDishMesh(bool state) {
    FinishDish->Self().Require<MeshRenderer>().SetEnabled(state);
    FinishDish->Self().Require<Collider>().SetEnabled(state);
}

std::vector<Ref<Node>> RollsSurvingPhase::SouceSurvingTranforms() const {
    return GameStash::Plate ? GameStash::Plate->SouceTransforms() : FinishDish->DefaultSoucesTransforms();
}
