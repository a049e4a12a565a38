/*
 * Builds three console pages whose number fields are bound to static members of the noodle, soup
 * and grater classes, so that the values can be tuned while the game runs. RegisterKitchenSettings
 * puts each page behind a command under "Game/", and needs no kitchen object to exist.
 */
#include "game/kitchen/KitchenSettings.h"

#include "engine/console/ConsolePage.h"
#include "game/kitchen/grating/Grater.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"
#include "game/kitchen/soup/WaterCollision.h"
#include "game/screens/console/PageCommand.h"

namespace {

// Passed with every number on these pages: input that cannot be parsed stores 0 instead of leaving
// the old value.
constexpr auto Zero = ConsoleCategory::Unparsable::StoreZero;

class NoodleSettings : public RebuiltPage {
    void Build() override { AddCategory("Extruder").AddNumber("Angle", NoodlePhysic::angle, Zero); }
};

class SoupSettings : public RebuiltPage {
    void Build() override {
        // Labels and members differ in name here: "WaveStrength" edits magnitudeDivider, and
        // "NoodleWeight" edits oneNoodleSegmentWeightSoup.
        AddCategory("Settings")
            .AddNumber("NoodleWeight", NoodlesMachine::oneNoodleSegmentWeightSoup, Zero)
            .AddNumber("WaveStrength", WaterCollision::magnitudeDivider, Zero)
            .AddNumber("WaterParticlesSize", WaterCollision::PSSize, Zero);
    }
};

class GraterSettings : public RebuiltPage {
    void Build() override {
        AddCategory("Settings")
            .AddNumber("UpSpeed", Grater::UpSpeed, Zero)
            .AddNumber("DownSpeed", Grater::DownSpeed, Zero)
            .AddNumber("MoveSmooth", Grater::moveSmooth, Zero)
            .AddNumber("MovingDistance", Grater::movingDistance, Zero)
            .AddNumber("CutSpeed", Grater::cutSpeed, Zero)
            .AddNumber("VibrationAmplitude", Grater::vibrationAmplitude, Zero)
            .AddNumber("VibrationFrequency", Grater::vibrationFrequency, Zero)
            .AddNumber("Tilt", Grater::tilt, Zero);
    }
};

}  // namespace

void RegisterKitchenSettings() {
    // The console takes ownership of the command.
    Console::Register("Game/Noodle", std::make_unique<PageCommand<NoodleSettings>>());
    Console::Register("Game/Soup", std::make_unique<PageCommand<SoupSettings>>());
    Console::Register("Game/Grater", std::make_unique<PageCommand<GraterSettings>>());
}
