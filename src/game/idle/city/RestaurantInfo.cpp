/*
 * Fills in a restaurant's plate, which grows from nothing to its prefab's scale when created.
 */
#include "game/idle/city/RestaurantInfo.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/LocalizationText.h"
#include "game/progression/league/LeaderBoardSystem.h"

void RestaurantInfo::OnCreate() {
    // The target scale is read before the next line zeroes it; swapped, the plate would grow to 0.
    Tween::Scale(this, Self().LocalScale(), 0.3f);
    Self().SetLocalScale(0);
}

void RestaurantInfo::Setup(const IdlePlayer& player, int ratingPlace, LeagueType leagueType) {
    const bool isMine = player.id == 0;
    // The player's own name comes from the localized label, so no nickname is set for it.
    _localiztionName->SetEnabled(isMine);
    if (isMine) {
        _nickName->SetTint(_myNicknameColor);
    } else {
        const auto& flags = LeaderBoardSystem::Instance().flags;
        _nickName->SetText(player.nickname);
        // A negative index turns huge in the cast and fails the check, which leaves the prefab's
        // picture.
        if (size_t(player.flagIndex) < flags.size()) _countryImage->sprite = flags[size_t(player.flagIndex)];
    }
    _level->SetText(std::to_string(int(player.level)));
    _rankImage->sprite = _rankSprites.at(ratingPlace == 0 ? 0 : 2);
    _ratingPlace->SetText(std::to_string(ratingPlace + 1));
    _leagueImage->sprite = _leagueSprites.at(size_t(leagueType));
}
