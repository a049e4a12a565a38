#include "drive/player/LevelReport.h"

#include "game/customers/Person.h"

#include <nlohmann/json.hpp>

#include "drive/Steps.h"

void LevelReport::Observe() {
    const std::string screenNow = GameProbe::Screen();
    const bool screenChanged = std::exchange(screen, screenNow) != screenNow;
    if (screenChanged && screen != "NONE") screens.push_back(screen);

    if (!served) {
        // Which order is cooked can change until it is served: a guest may be called in, or an order left.
        level = GameProbe::Level();
        orderType = GameProbe::OrderType();
        levelCustomer = customer = GameProbe::Customer();
        if (screen == "START_GAME") phases.clear();
    }

    const std::optional<std::string> phase = GameProbe::Phase();
    const int numberNow = phase ? GameProbe::PhaseNumber() : -1;
    if (std::exchange(phaseNumber, numberNow) != numberNow && phase) phases.push_back(*phase);

    if (screen == "ORDER_RESULT") ObserveMeal();
}

void LevelReport::ObserveMeal() {
    if (!std::exchange(served, true)) {
        // An earlier command may have done the cooking.
        if (steps == 0) phases = GameProbe::PhasesOfLevel();
        rows = GameProbe::ResultRows();
        diner = GameProbe::WaitingCustomer();
        customer = diner ? diner->Self().name : "";
    }
    result = GameProbe::Result();
    // The first answer to the dish counts: the face may be back to normal, or gone, before the screen is.
    if (diner && emotion == NoEmotion) emotion = GameProbe::ShownEmotion(*diner);
}

Json LevelReport::ToJson() const {
    Json rowList = Json::array();
    for (const auto& row : rows) rowList.push_back({{"phase", row.phase}, {"result", row.result}});
    return {
        {"level", level},     {"orderType", orderType}, {"customer", customer},
        {"phases", phases},   {"rows", rowList},        {"result", result},
        {"emotion", emotion}, {"screens", screens},     {"seconds", Rounded(SecondsIn(steps))},
    };
}
