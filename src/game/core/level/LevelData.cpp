/*
 * Turns a level file into an order with its phases. Reading resolves the backdrop, items and
 * sprites, then makes the phases and checks their handovers in each A/B version, so a sequence
 * with a gap is refused at loading. Preparing later uses the same version masks to pick the phases
 * that take part.
 */
#include "game/core/level/LevelData.h"

#include "engine/base/DataFiles.h"
#include "game/core/world/EnvironmentData.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/toppings/plates/PlateSwitchPhase.h"

namespace {

// The handover check walks this list, so a version added to the enum must be added here as well.
constexpr std::array Versions{ABVersion::A, ABVersion::B, ABVersion::C, ABVersion::D, ABVersion::E};

std::string_view Describe(Handover handover) {
    switch (handover) {
        case Handover::Roll: return "a roll";
        case Handover::NoodleBox: return "a noodle box";
        case Handover::SoupBowl: return "a bowl for soup";
        default: return "a serving dish";
    }
}

/// In each version, every phase must find what it needs left by those played before it.
void CheckHandovers(const std::vector<std::unique_ptr<GamePhase>>& phases, const DataReader& data) {
    const bool isSplit =
        std::ranges::any_of(phases, [](const auto& phase) { return phase->version != ABVersion::All; });
    for (const ABVersion version : Versions) {
        Handover brought = Handover::None;
        for (size_t i = 0; i < phases.size(); ++i) {
            const GamePhase& phase = *phases[i];
            if (!HasVersion(phase.version, version)) continue;
            // Adding the needs must change nothing: with a roll brought (1) and a dish needed (2)
            // the union is 3, not 1, so the phase fails.
            if ((brought | phase.Needs()) != brought) {
                const std::string inVersion = isSplit ? fmt::format(" in version {}", EnumName(version)) : "";
                data.Elements().at(i).Fail(
                    fmt::format("this phase needs {} that an earlier phase brings, and{} none does",
                                Describe(phase.Needs()), inVersion));
            }
            // Added after the check, so a phase cannot meet its own need.
            brought = brought | phase.Brings();
        }
    }
}

}  // namespace

void ReadValue(const DataReader& data, SpritePtr& sprite) {
    if (!DataFiles::Exists(fmt::format("sprites/{}.svg", data.Text()))) data.Fail("there is no such sprite");
    sprite = Sprite::Load(data.Text());
}

void LevelData::GoodIngredient::Read(const DataReader& data) {
    data.Require("type", _ingredientType);
    data.Require("length", _length);
}

void LevelData::Read(const DataReader& data) {
    const DataReader backdrop = data.Member("backdrop");
    environmentData = Resources::Load<EnvironmentData>(EnvironmentData::Folder + backdrop.Text());
    if (!environmentData) backdrop.Fail("there is no such backdrop");

    data.Require("character", character);
    data.Field("levelType", _levelType);
    data.Field("newIngredient", _newIngredient);
    data.Field("progressItemPresent", progressItemPresent);
    data.Field("rewardItem", _rewardItem);
    data.Require("orderType", _orderType);
    data.Field("withKey", withKey);
    data.Field("withCrystal", withCrystal);
    data.Field("orderIcon", orderIcon.iconSprite);
    data.Field("rewardLevel", rewardLevel);
    data.Field("levelSprite", levelSprite);
    data.Field("present", present);
    // A present implies a chest unless the file says otherwise, so this has to stand between the
    // two reads.
    _chestBox = present ? ChestBox::Chest : ChestBox::Common;
    data.Field("chestBox", _chestBox);
    data.Require("phases", levelStages);
    if (levelStages.empty()) data.Member("phases").Fail("a level needs at least one");
    CheckHandovers(levelStages, data.Member("phases"));
}

void LevelData::Prepare() {
    // Goes in play order, since each phase starts at the grid position that the one before it
    // left.
    for (const auto& phase : levelStages) {
        if (phase->TakesPart()) phase->Prepare(this);
    }
}

void LevelData::ResetVersion() {
    // From then on each phase takes part only while the current version is A.
    for (const auto& phase : levelStages) phase->version = ABVersion::A;
}

bool LevelData::WithKey() const {
    return withKey && KeyCollector::Instance().IsSystemEnabled();
}

bool LevelData::IsHavePlatePhase() const {
    return std::ranges::any_of(levelStages, [](const std::unique_ptr<GamePhase>& phase) {
        // The search ends at the first match, so it does not load later templates, and it also
        // looks at phases that are not in the current version.
        return phase->phaseSoft.Load<Game::PlateSwitchPhase>() != nullptr;
    });
}
