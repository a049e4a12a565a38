/*
 * Fills in one row of the league table and gives it one of three looks: default, the player's own,
 * or first place. SetState switches between two number labels, sets the sprite and colours, and
 * hides the crown, which first place then shows again. Set the name before choosing first place,
 * since the crown is placed by the width of the name text.
 */
#include "game/progression/league/PlayerLabel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/LocalizationText.h"

namespace {

/// The leader's number sits higher, on a medal with ribbons below it.
constexpr float NumberY = 0.2f;
constexpr float FirstNumberY = 14.7f;
/// From the end of the name to the crown's anchored position.
constexpr float CrownShift = -115;

}  // namespace

void PlayerLabel::Show(float delay) {
    // Scaled to zero at once, so the label stays unseen during the delay.
    Self().SetLocalScale(0).SetActive(true);
    Tween::Scale(this, 1, 0.2f).Delay(delay);
}

void PlayerLabel::SetState(State state) {
    currentState = state;
    const bool isFirst = state == State::First;
    placeNumberLabel->SetActive(!isFirst);
    firstPlaceNumberLabel->SetActive(isFirst);
    crown->Self().SetActive(false);
    RectTransform& number = placeNumberText->Box();
    // The x position is carried over, so only the height changes with the place.
    number.SetAnchoredPosition({number.AnchoredPosition().x, isFirst ? FirstNumberY : NumberY});
    switch (state) {
        case State::Default: SetLook(defaultLabelSprite, defaultLevelColor, defaultNameColor); break;
        case State::You:
            playerNameText->Self().Require<LocalizationText>().SetEnabled(true);
            SetLook(youLabelSprite, youLevelColor, youNameColor);
            break;
        case State::First:
            SetLook(firstLabelSprite, prizePlaceLevelColor, prizePlaceNameColor);
            ShowCrown();
            break;
    }
}

void PlayerLabel::SetLook(const SpritePtr& background, Color levelColor, Color nameColor) {
    labelImage->sprite = background;
    levelText->SetTint(levelColor);
    playerNameText->SetTint(nameColor);
}

void PlayerLabel::ShowCrown() {
    crown->Self().SetLocalScale(0).SetActive(true);
    Tween::Scale(crown, 1, 0.3f);
    // A name 200 wide puts the crown at 85, and a longer name pushes it further right.
    crown->Box().SetAnchoredPosition({playerNameText->RenderedSize().x + CrownShift, 0});
}

void PlayerLabel::Pulse() {
    Tween::PunchScale(this, Vec3::All(0.2f), 0.5f, 3).Delay(0.5f);
}

void PlayerLabel::SetPlaceNumber(int number) {
    placeNumber = number;
    placeNumberText->SetText(std::to_string(number));
}

const std::string& PlayerLabel::PlayerName() const {
    return playerNameText->Text();
}

void PlayerLabel::SetName(std::string name) {
    playerNameText->SetText(std::move(name));
}

void PlayerLabel::SetLevel(int level) {
    levelText->SetText(fmt::format("{0} lvl", level));
}

void PlayerLabel::SetFlag(SpritePtr flag) {
    flagImage->sprite = std::move(flag);
}

void PlayerLabel::SetFlagActive(bool active) {
    // The flag and the player icon take turns: one is switched on exactly when the other is
    // switched off.
    flagImage->Self().SetActive(active);
    playerIconImage->Self().SetActive(!active);
}
