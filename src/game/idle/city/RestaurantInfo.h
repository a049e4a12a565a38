#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/idle/city/LeagueType.h"

class LocalizationText;
class UiImage;
class UiText;
struct IdlePlayer;

/// The plate that says whose a restaurant is.
class RestaurantInfo : public Component {
public:
    /// `ratingPlace` counts from 0.
    void Setup(const IdlePlayer& player, int ratingPlace, LeagueType leagueType);

    Ref<UiText> _nickName, _level, _ratingPlace;
    Color _myNicknameColor;
    Ref<UiImage> _rankImage;
    /// The first is for a league's leader, the third for everyone else.
    std::vector<SpritePtr> _rankSprites;
    /// On the name's label; it gives the word for the player.
    Ref<LocalizationText> _localiztionName;
    Ref<UiImage> _countryImage;
    Ref<UiImage> _leagueImage;
    std::vector<SpritePtr> _leagueSprites;

private:
    void OnCreate() override;
};
