/*
 * Reads the game's state for the driver. Most queries ask Existing for an object that may not be
 * there yet, and fall back on a plain value such as 0, an empty string or NONE. PreparedLevel and
 * Saved hold the null checks that several queries share, while the order results come straight
 * from OrderMediator's static members.
 */
#include "drive/GameProbe.h"

#include "game/core/data/EnumNames.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"

namespace GameProbe {
namespace {

std::string NameOf(auto value) {
    return std::string(EnumName(value));
}

const LevelData* PreparedLevel() {
    const GameCycle* cycle = GameCycle::Existing();
    return cycle ? cycle->level : nullptr;
}

// Takes a pointer to a member of PlayerData, so that one null check serves level, money and
// crystals.
int Saved(PlayerPrefsData<int> PlayerData::* value) {
    const PlayerData* data = PlayerData::Existing();
    return data ? (data->*value).Value() : 0;
}

}  // namespace

std::string Screen() {
    const UIScreens* screens = UIScreens::Existing();
    return NameOf(screens ? screens->CurrentScreen() : TypeScreen::NONE);
}

bool IsScreenType(const std::string& name) {
    return !name.empty() && std::ranges::count(EnumNames<TypeScreen>, name) > 0;
}

std::optional<std::string> Phase() {
    const GameCycle* cycle = GameCycle::Existing();
    // There may be no cycle yet, or a cycle with no phase running; both give no value, which lets
    // Scene fall back on the screen.
    if (!cycle || !cycle->RunningPhase()) return std::nullopt;
    return cycle->RunningPhase()->Name();
}

std::vector<std::string> PhasesOfLevel() {
    std::vector<std::string> names;
    // HasBooted means that PreparedLevel is not null, so the loop below can use the level without
    // testing it again.
    if (!HasBooted()) return names;
    for (const auto& phase : PreparedLevel()->LevelStages()) {
        if (phase->TakesPart()) names.push_back(phase->Name());
    }
    return names;
}

int PhaseNumber() {
    const GameCycle* cycle = GameCycle::Existing();
    return cycle ? cycle->phaseNumber : 0;
}

std::string Scene() {
    // Screen gives a name even without a UIScreens object, so the driver can file its step times
    // under a scene from the first step on.
    return Phase().value_or(Screen());
}

bool HasBooted() {
    return PreparedLevel() != nullptr;
}

int Level() {
    return Saved(&PlayerData::level);
}

int Money() {
    return Saved(&PlayerData::money);
}

int Crystals() {
    return Saved(&PlayerData::crystals);
}

std::string OrderType() {
    const LevelData* level = PreparedLevel();
    return NameOf(level ? level->OrderType() : LevelData::LevelOrderType::NONE);
}

std::string Customer() {
    const LevelData* level = PreparedLevel();
    return level && level->Character() ? level->Character()->name : "";
}

std::vector<ResultRow> ResultRows() {
    std::vector<ResultRow> rows;
    // Each order is asked for its result at the time of the call, so the rows can differ from one
    // call to the next.
    for (IOrder& order : OrderMediator::orders) rows.push_back({NameOf(order.PhaseType()), order.GetResult()});
    return rows;
}

int Result() {
    return OrderMediator::result;
}

Ref<Person> WaitingCustomer() {
    const GameCycle* cycle = GameCycle::Existing();
    return cycle && cycle->ActivePersonsQueue ? cycle->ActivePersonsQueue->FirstPersonInQueue() : nullptr;
}

std::string ShownEmotion(const Person& person) {
    // Default counts as having no reaction, and only then is the played emotion used.
    return NameOf(person.Reaction() == EmotionType::Default ? person.PlayedEmotion() : person.Reaction());
}

}  // namespace GameProbe
