/*
 * Collects what can be read of the running game into one JSON object: where it is in its flow, its
 * figures, the visible texts and the buttons within reach.
 */
#include "drive/StateReport.h"

#include <nlohmann/json.hpp>

#include "drive/GameProbe.h"
#include "drive/Steps.h"
#include "engine/base/Log.h"
#include "engine/flow/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiQuery.h"

Json StateReport() {
    Json buttons = Json::array();
    for (const auto& [name, position, node] : UiQuery::ReachableButtons()) {
        // Buttons are placed from the bottom of the screen, but reported from the top: at a height
        // of 1920, a y of 1800 becomes 120.
        buttons.push_back(
            {{"name", name}, {"x", std::lround(position.x)}, {"y", std::lround(Screen::Height - position.y)}});
    }
    const std::optional<std::string> phase = GameProbe::Phase();
    return {
        {"screen", GameProbe::Screen()},       {"phase", phase ? Json(*phase) : Json()}, {"level", GameProbe::Level()},
        {"orderType", GameProbe::OrderType()}, {"timeScale", Rounded(Time::Scale())},    {"money", GameProbe::Money()},
        {"crystals", GameProbe::Crystals()},   {"texts", UiQuery::VisibleTexts()},       {"buttons", buttons},
        {"errors", Log::ErrorCount()},
    };
}
