/*
 * Builds a console page whose number fields are tied to the tuning values of RollMover, Roll and
 * RollSettings. Stage speeds need a further step, because each stage holds its own copy: their
 * fields also call ApplySpeeds, which pushes the whole array into the current XSystem.
 * XSystem::InitializeWithRoll makes the same call, so a new boost starts with the array's values.
 */
#include "game/rolling/boost/RollSettings.h"

#include "game/core/data/EnumNames.h"
#include "game/rolling/boost/XSystem.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/roll/Roll.h"

namespace {

/// Such as "B" or "A, B, C, D".
std::string VersionNames(ABVersion mask) {
    std::string names;
    for (const ABVersion version : {ABVersion::A, ABVersion::B, ABVersion::C, ABVersion::D, ABVersion::E}) {
        if (HasVersion(mask, version)) names += fmt::format("{}{}", names.empty() ? "" : ", ", EnumName(version));
    }
    return names;
}

void AddStageSpeed(ConsoleCategory& category, int stage) {
    category.AddNumber(fmt::format("Speed {}", stage), RollSettings::speeds[stage]);
    // Relies on AddNumber having just appended a text input as the last control; std::get throws
    // if the last control is of another kind.
    auto& input = std::get<ConsoleCategory::TextInput>(category.controls.back());
    // Wraps the field's own handler, copied before it is replaced. It must run first: entering 11
    // for "Speed 2" puts 11 in speeds[2], and only then can ApplySpeeds hand it to stage 2.
    input.onSubmit = [store = input.onSubmit](const std::string& text) {
        store(text);
        RollSettings::ApplySpeeds();
    };
}

void AddMove(ConsoleCategory& category) {
    category.AddNumber("Move Speed", RollMover::moveSpeed);
    for (int stage = 0; stage < int(RollSettings::speeds.size()); ++stage) AddStageSpeed(category, stage);
    category.AddNumber("Deck Influance Speed", RollMover::deckInfluanceSpeed)
        .AddNumber("Rest Speed", RollMover::restSpeed)
        .AddNumber("Dive Speed", RollMover::diveSpeed);
}

void AddTouchScales(ConsoleCategory& category) {
    category.AddText("Touch Min")
        .AddNumber("Duration", Roll::touchMinDuration)
        .AddNumber("Scale Y", Roll::touchMinYScale)
        .AddNumber("Scale X", Roll::touchMinXScale);
    category.AddText("Touch Max")
        .AddNumber("Duration", Roll::touchMaxDuration)
        .AddNumber("Scale Y", Roll::touchMaxYScale)
        .AddNumber("Scale X", Roll::touchMaxXScale);
}

void AddSurfaceScales(ConsoleCategory& category) {
    // Taken by reference, so that the fields edit the table's entries and not copies.
    for (RollMover::ScaleSettings& punch : RollMover::scales) {
        category.AddText(fmt::format("{} v. {}", EnumName(punch.type), VersionNames(punch.version)))
            .AddNumber("Duration", punch.duration)
            .AddNumber("Scale X", punch.xForce)
            .AddNumber("Scale Y", punch.yForce);
    }
}

}  // namespace

void RollSettings::Execute() {
    // The page is built on the first call only; later calls push the same one again.
    if (!settingsView) {
        settingsView = std::make_shared<ConsolePage>();
        AddMove(settingsView->AddCategory("Roll Move"));
        AddTouchScales(settingsView->AddCategory("Roll Scale"));
        AddSurfaceScales(settingsView->AddCategory("Roll Surfaces Scales"));
        ApplySpeeds();
    }
    Console::PushPage(settingsView);
}

void RollSettings::ApplySpeeds() {
    if (!XSystem::Instance) return;
    // Each speed needs a stage at the same index; at() throws when the boost has fewer stages than
    // speeds.
    for (size_t i = 0; i < speeds.size(); ++i) XSystem::Instance->stages.at(i)->SetSpeed(speeds[i]);
}
