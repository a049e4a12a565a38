#pragma once

#include "engine/Core.h"
#include "game/progression/league/ScreenLeaderBoard.h"

class Graphic;
class PlayersView;
class RectTransform;

/// The first time that the league's window opens, dims it and explains the places, the cups and the rewards in turn.
class LeaderBoardTutorial : public Component {
public:
    bool IsExplaining() const { return bool(lockedScreen); }

    /// Dims everything, and so undoes any highlight.
    void ShadowAllImages();
    void HighLightNumbers();
    void HighLight(Node& parent);
    void ReturnColors();

    /// What red, green and blue are multiplied by.
    float shadowAmount = 0.5f;
    Ref<Node> shadowedElementsParent;
    Ref<PlayersView> playersView;
    Ref<Node> leaguesField, rewardField;
    /// Holds the three tips.
    Ref<Node> tutorParent;
    Ref<RectTransform> tutor1, tutor2, tutor3;
    /// Whether it may start when the window opens.
    bool isEnabled = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task Explaining();
    Task Explain(Ref<RectTransform> lastTip, Ref<RectTransform> tip, Ref<Node> field);
    void CollectGraphics();
    void Brighten(Graphic& graphic) const;
    void Finish();

    /// What is dimmed, with its own colours and its dimmed ones in the same order.
    std::vector<Ref<Graphic>> images, texts;
    std::vector<Color> imagesColors, textsColors;
    std::vector<Color> shadowedImagesColors, shadowedTextsColors;
    /// Empty unless the tutorial is running.
    Ref<ScreenLeaderBoard> lockedScreen;
};
