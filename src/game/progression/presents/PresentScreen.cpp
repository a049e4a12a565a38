/*
 * Holds the steps that present screens share, for subclasses to call in their own order. `Prepare`
 * resets everything to invisible, `GrowModel` reveals the model that the subclass has put in
 * `presentObj`, and the name follows once the growth ends. `CanGetPresent` then brings up the
 * button whose tap starts the subclass's `Taking`.
 */
#include "game/progression/presents/PresentScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/LocalizationText.h"

namespace {

constexpr float RaysDegreesPerSecond = 50;
constexpr float PlainClipSpeed = 0.045f;
constexpr std::string_view FlourishClips[] = {"SamuraiIdle", "GuillotineIdle",  "ChainsawIdle",
                                              "HandIdle",    "HunterKnifeIdle", "SprinkleIdle"};

void GrowIn(Node& node, float seconds) {
    node.SetActive(true);
    // An older tween on the node would fight the new one over its scale.
    Tween::KillAll(node);
    Tween::Scale(node.SetLocalScale(0), 1, seconds);
}

}  // namespace

void PresentScreen::OnStart() {
    takePresentButton->AddClickAction([this] { TakePresent(); });
}

void PresentScreen::Prepare() {
    StopTasks();
    Self().SetActive(true);
    // The model of the last showing must not be used again; the subclass has to set a new one.
    presentObj = nullptr;
    Tween::KillAll(topText->Self());
    topText->Self().SetLocalScale(0);
    lightImage->SetTint(Color::White.WithAlpha(0));
    background->SetTint(Color::White.WithAlpha(0));
    takePresentButton->Disable();
    _presentName->Self().SetActive(false);
    if (_presentTypeTitle) _presentTypeTitle->Self().SetActive(false);
}

void PresentScreen::Hide(bool) {
    // The turn loops forever, so it has to be ended by hand.
    raysTurn.Kill();
    Self().SetActive(false);
}

void PresentScreen::TakePresent() {
    // A second tap would start `Taking` twice. `CanGetPresent` makes the button clickable again.
    takePresentButton->SetIsClickable(false);
    StartTask(Taking());
}

void PresentScreen::CanGetPresent() {
    takePresentButton->SetIsClickable(true);
    GrowIn(takePresentButton->Self(), PopSeconds);
}

void PresentScreen::ActivatePresentInfo() {
    Tween::Scale(topText, 0, 0.2f);
    _presentName->SetKey(ShownItem().presentName);
    GrowIn(_presentName->Self(), PopSeconds);
    if (!_presentTypeTitle) return;
    _presentTypeTitle->SetKey(ShownItem().presentType);
    GrowIn(_presentTypeTitle->Self(), PopSeconds);
}

const Node& PresentScreen::ModelOf(const Inventory::Item& item) {
    const Node* model = item.presentPrefabSoft.Load();
    return model ? *model : Resources::Template("Presents/Nothing");
}

bool PresentScreen::IsFlourishClip(std::string_view clip) {
    return std::ranges::find(FlourishClips, clip) != std::end(FlourishClips);
}

void PresentScreen::WakeModel() {
    Animator* animator = presentObj->Get<Animator>();
    if (!animator) return;
    animator->SetEnabled(true);
    for (const AnimationClip* clip : animator->Clips()) {
        // Sounds once for each clip, so an animator without clips wakes silently.
        Sounds::Play(&Sounds::unlockDefault);
        if (IsFlourishClip(clip->Name())) animator->Play("KnifePresent");
    }
    animator->SetSpeed(1);
}

void PresentScreen::GrowModel(float seconds) {
    // The rotation is additive, so a turn left running would add to the new one. At 50 degrees a
    // second, a full turn takes 360 / 50 = 7.2 s.
    raysTurn.Kill();
    raysTurn = Tween::Rotate(lightImage, {0, 0, 360}, 360 / RaysDegreesPerSecond, RotateMode::WorldAdd)
                   .Ease(Ease::Linear)
                   .Loops(Tween::Forever);
    Tween::Scale(presentObj, 1, seconds).RealTime().OnComplete(this, [this] { ActivatePresentInfo(); });
    if (ClipPlayer* player = presentObj->Get<ClipPlayer>()) {
        player->SetSpeed(PlainClipSpeed);
        player->Play();
    }
}

Task PresentScreen::DismissTitle(float seconds) {
    Tween::Scale(topText, 0, seconds);
    // Waits just as long as the shrinking lasts, so the caller goes on when the title is gone.
    co_await Wait(seconds);
}
