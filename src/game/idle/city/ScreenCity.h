#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

class BigCityUITutorial;

/// The city's controls. Shown over time, it goes on to play the climb in the league that the player has not yet seen.
class ScreenCity : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }

    CustomButton& LeaderButton() const { return *_leaderButton; }
    CustomButton& BackButton() const { return *_backButton; }
    Node& BotsInfoPanel() const { return *_botsInfoPanel; }
    Ref<BigCityUITutorial> CityTutorial() const { return _bigCityUITutorial; }

    Ref<CustomButton> _leaderButton;
    Ref<CustomButton> _backButton;
    /// The parent of the restaurants' plates.
    Ref<Node> _botsInfoPanel;
    Ref<BigCityUITutorial> _bigCityUITutorial;

private:
    void OnStart() override;
    Task Showing();
};
