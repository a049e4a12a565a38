/*
 * Runs a timed tour of the league window and records it in the saved data: first the place
 * numbers, then the leagues field, then the reward field. At each step everything is dimmed from
 * stored colours and the part being explained is brightened again. The back button is off
 * meanwhile, and lockedScreen marks the tour as running. Finish restores the button and the
 * colours, at the end or when the component is disabled early.
 */
#include "game/progression/league/LeaderBoardTutorial.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/league/PlayerLabel.h"
#include "game/progression/league/PlayersView.h"
#include "game/progression/league/ScreenLeaderBoard.h"

namespace {

constexpr float TipSeconds = 3;
constexpr float PopSeconds = 0.3f;

Color Scaled(Color color, float factor) {
    // Alpha is carried over, so dimming does not make anything more see-through.
    return (color * factor).WithAlpha(color.a);
}

void Paint(const std::vector<Ref<Graphic>>& graphics, const std::vector<Color>& colors) {
    for (size_t i = 0; i < graphics.size(); ++i) {
        if (graphics[i]) graphics[i]->SetTint(colors[i]);
    }
}

}  // namespace

void LeaderBoardTutorial::OnEnable() {
    auto& tutorials = PlayerData::Instance().tutorials;
    if (!isEnabled || tutorials.Value().isShowedLeaderBoard) return;
    StartTask(Explaining());
    // Saved at the start, so a tour that is cut short does not come back.
    tutorials.Value().isShowedLeaderBoard = true;
    tutorials.Save();
}

void LeaderBoardTutorial::OnDisable() {
    if (lockedScreen) Finish();
}

Task LeaderBoardTutorial::Explaining() {
    lockedScreen = UIScreens::Instance().GetElement<ScreenLeaderBoard>();
    lockedScreen->SetBackButtonActive(false);
    co_await Wait(2);

    ShadowAllImages();
    HighLightNumbers();
    tutorParent->SetLocalScale(0).SetActive(true);
    Tween::Scale(tutorParent, 1, 0.4f);
    for (const auto& tip : {tutor1, tutor2, tutor3}) tip->Self().SetLocalScale(0);
    Tween::Scale(tutor1, 1, PopSeconds);
    co_await Wait(TipSeconds);

    co_await Explain(tutor1, tutor2, leaguesField);
    co_await Explain(tutor2, tutor3, rewardField);
    co_await Tween::Scale(tutorParent, 0, PopSeconds);
    Finish();
}

Task LeaderBoardTutorial::Explain(Ref<RectTransform> lastTip, Ref<RectTransform> tip, Ref<Node> field) {
    Tween::Scale(lastTip, 0, 0.2f);
    Tween::Scale(tip, 1, PopSeconds);
    // Dimming again wipes the last highlight, and must come first, as Brighten works on the dimmed
    // tint.
    ShadowAllImages();
    HighLight(*field);
    co_await Wait(TipSeconds);
}

void LeaderBoardTutorial::Finish() {
    tutorParent->SetActive(false);
    // Emptying the reference here keeps OnDisable from finishing a second time.
    std::exchange(lockedScreen, nullptr)->SetBackButtonActive(true);
    ReturnColors();
}

void LeaderBoardTutorial::CollectGraphics() {
    for (Graphic* graphic : shadowedElementsParent->GetAllInChildren<Graphic>()) {
        const bool isText = dynamic_cast<UiText*>(graphic);
        (isText ? texts : images).push_back(graphic);
        (isText ? textsColors : imagesColors).push_back(graphic->Tint());
        (isText ? shadowedTextsColors : shadowedImagesColors).push_back(Scaled(graphic->Tint(), shadowAmount));
    }
}

void LeaderBoardTutorial::ShadowAllImages() {
    // Collected once, while the tints are still the original ones; a later pass would store dimmed
    // tints as the originals.
    if (images.empty()) CollectGraphics();
    Paint(images, shadowedImagesColors);
    Paint(texts, shadowedTextsColors);
}

void LeaderBoardTutorial::HighLightNumbers() {
    for (const auto& label : playersView->Labels()) {
        Brighten(*label->PlaceNumberText());
        Brighten(*label->PlaceCircle());
    }
}

void LeaderBoardTutorial::HighLight(Node& parent) {
    for (Graphic* graphic : parent.GetAllInChildren<Graphic>()) Brighten(*graphic);
}

/// What was hidden when the dimming began has kept its colour, and must not be made lighter.
void LeaderBoardTutorial::Brighten(Graphic& graphic) const {
    if (std::ranges::count(images, Ref(graphic)) + std::ranges::count(texts, Ref(graphic)) == 0) return;
    // With a shadowAmount of 0.5, a red of 0.8 was dimmed to 0.4, and doubling brings back 0.8. A
    // second call without new dimming would double it again. The factor needs a shadowAmount other
    // than 0.
    graphic.SetTint(Scaled(graphic.Tint(), 1 / shadowAmount));
}

void LeaderBoardTutorial::ReturnColors() {
    Paint(images, imagesColors);
    Paint(texts, textsColors);
}
