/*
 * Stages a customer's reaction to a dish without playing the level's own phases. StageReaction
 * replaces the stages of the current level with a single phase, which puts a finished dish on the
 * table, stores the wanted emotion and moves on at once; the driver then steps until the result
 * screen shows. DishEmotions lists the emotions from Spicy to Bubbles.
 */
#include "drive/StagedReaction.h"

#include "content/customers/reactions/ReactionContent.h"
#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "game/core/data/EnumNames.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/order/OrderTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/world/Environment.h"
#include "game/customers/reactions/DishMainEffect.h"

namespace {

/// The set that a poop-shaped rice gives.
const Prefab<> BrownRiceNigiri = "Fish/Served/Poop/Big";

Shape EmptyPlate() {
    return Tableware::Plate();
}

Shape PlateOfSushi() {
    const Shape food =
        Foods::SalmonMaki().Row(2, {0, 0, 3}).Move(-1.6f, 0, 0) + Foods::TunaNigiri().Turn(0, 90, 0).Move(1.6f, 0, 0);
    // The foods are already set apart along x, 1.6 to either side of the centre; this raises them
    // together onto the plate's top.
    return Tableware::Plate() + food.Move(0, Tableware::PlateTop, 0);
}

// Stands in for cooking: it is both the phase that runs and the order that is judged, with a fixed
// result of 100. The level owns it through levelStages.
class ReadyDishPhaseData : public GamePhase, public IOrder {
public:
    explicit ReadyDishPhaseData(EmotionType emotion) : emotion(emotion) {}

    void Prepare(LevelData* level) override {
        Environment::Instance().MoveNext(1);
        Environment::Instance().CreateKitchenCell(*level->environmentData);
        Environment::Instance().MoveNext(1);
    }
    void Execute() override {
        GameCycle& cycle = GameCycle::Instance();
        const bool isBrownRice = emotion == EmotionType::BrownRice;
        dish = SetModel(Node::Create("Dish"), isBrownRice ? EmptyPlate : PlateOfSushi)
                   .Self()
                   .SetPosition({0, 0, cycle.NextOrderTable->GetOrderAnchor().z});
        // The face answers the rice, so the rice is what is served.
        if (isBrownRice) Instantiate(BrownRiceNigiri, dish).SetLocalPosition({0, Tableware::PlateTop, 0});
        GameStash::FinishDish = dish;
        const std::string effect = fmt::format("DishEffects/{}", EnumName(emotion));
        // An emotion without an effect of its own skips this and is staged by the stored emotion
        // alone.
        if (Resources::Exists(effect)) DishMainEffect::Stash(effect, emotion);
        GameStash::PersonFinishEmotion = emotion;
        OrderMediator::Add(*this);
        // Comes last, when the dish, the emotion and the order are all in place for what follows.
        cycle.ToNextPhase();
    }
    void Clear() override { Destroy(dish); }

    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Rolling; }
    int GetResult() override { return 100; }

private:
    EmotionType emotion;
    Ref<Node> dish;
};

}  // namespace

std::vector<EmotionType> DishEmotions() {
    std::vector<EmotionType> emotions;
    // Walks the numeric values, so a new enumerator between these two joins the list by itself,
    // and their order in the enum matters.
    for (int value = int(EmotionType::Spicy); value <= int(EmotionType::Bubbles); ++value)
        emotions.push_back(EmotionType(value));
    return emotions;
}

void StageReaction(Driver& driver, EmotionType emotion) {
    Runtime& runtime = Runtime::Instance();
    LevelData& level = *runtime.CurrentLevelData();
    // The cycle's phases are cleared while the stages still exist; the next line destroys them.
    GameCycle::Instance().ClearPhases();
    level.levelStages.clear();
    level.levelStages.push_back(std::make_unique<ReadyDishPhaseData>(emotion));
    // An emotion that calls for no particular guest keeps the character that the level already
    // has.
    if (const std::string_view guest = GuestWith(emotion); !guest.empty()) {
        level.character = dynamic_cast<Inventory::Character*>(Database::Instance().GetItemByName(guest));
    }
    PlayerData::Instance().tutorials.Value().isShowedMoneyDrag = true;
    runtime.LoadDetachedLevel(&level);
    driver.Step();
    runtime.StartLevel();
    // Throws DriveError if the result screen has not shown within the usual 30 seconds.
    driver.WaitForScreen("ORDER_RESULT");
}
