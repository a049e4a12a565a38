/*
 * Reads the saved bar level and the day whenever the badge is enabled, not while it stays up.
 */
#include "game/progression/roadmap/RoadMapUI.h"

#include "engine/ui/UiImage.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"

void RoadMapUI::OnEnable() {
    const auto& states = PlayerData::Instance().roomItemsStates.Value();
    const auto bar = std::ranges::find(states, RoomItemType::BarTable, &PlayerData::RoomItemState::type);
    const int level = bar == states.end() ? 0 : bar->level;
    // A bar without a saved state counts as level 0. With 4 colours, level 6 takes the last one,
    // index 3.
    _dayDisplayBackground->SetTint(_backgroundColors[std::clamp(level, 0, int(_backgroundColors.size()) - 1)]);
    _dayDisplayText->SetContext(Runtime::Instance().LevelCircle());
}
