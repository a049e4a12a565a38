/*
 * Pops a bubble with the order's icon up over the customer at the head of the queue, and down
 * again. Showing and hiding share one tween, so each stops whatever the other has running. The
 * anchor is looked up on each late update until a customer is found, then kept until the next
 * `Show`, while the bubble is placed anew every time.
 */
#include "game/customers/WidgetOrder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/audio/Sounds.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"

namespace {

constexpr float Overshoot = 1.2f;
constexpr float SecondsBeforeShowing = 0.5f;

}  // namespace

void WidgetOrder::Show(bool) {
    SetOrderSprite();
    Self().SetActive(true);
    // The customer served last may still be walking out; the order is the next one's.
    characterHeadBone = nullptr;
    // At scale 0 the bubble stays unseen during the opening pause, although the node is already
    // active and late updates can find the anchor.
    orderCloud->SetLocalScale(0);
    // A hide still under way would otherwise reach its end and deactivate the widget that has just
    // been shown.
    popping.Kill();
    // The sound comes after 0.7 seconds, at the widest point, and the bubble settles at 0.77.
    popping = Tween::Sequence(this)
                  .AppendInterval(SecondsBeforeShowing)
                  .Append(Tween::Scale(orderCloud, Overshoot, 0.2f).Ease(Ease::Flash))
                  .AppendCallback([] { Sounds::Play(&Sounds::showOrderWidget); })
                  .Append(Tween::Scale(orderCloud, 1, 0.07f).Ease(Ease::Flash));
}

void WidgetOrder::Hide(bool immediately) {
    popping.Kill();
    if (immediately) return Close();
    popping = Tween::Sequence(this)
                  .Append(Tween::Scale(orderCloud, Overshoot, 0.05f).Ease(Ease::OutCubic))
                  .Append(Tween::Scale(orderCloud, 0, 0.1f).Ease(Ease::InCubic))
                  .OnComplete(this, [this] { Close(); });
}

void WidgetOrder::Close() {
    Self().SetActive(false);
    Clear();
}

UiButton& WidgetOrder::StartLevelButton() const { return *_startLevelButton; }

void WidgetOrder::SetOrderSprite() {
    const LevelData& level = *Runtime::Instance().CurrentLevelData();
    const UIElements::OrderIcon* icon = level.OrderIcon();
    const auto usual = std::ranges::find(defaultIcons, level.OrderType(), &Order::orderType);
    // An order type without an entry in `defaultIcons` leaves `icon` null, which clears the sprite
    // and switches the image off below.
    if (!icon && usual != defaultIcons.end()) icon = &usual->icon;
    orderImage->sprite = icon ? icon->iconSprite : nullptr;
    orderImage->Self().SetActive(orderImage->sprite != nullptr);
    orderImage->SetNativeSize();
}

void WidgetOrder::Clear() {
    for (const Ref<Node>& parent : {neededOrderIngredientParent, wrongOrderIngredientParent, orderIngredientParent}) DestroyChilds(parent);
}

void WidgetOrder::DestroyChilds(Ref<Node> parent) { DestroyChildren(parent); }

void WidgetOrder::OnLateUpdate() {
    if (!characterHeadBone) GetCharacterHeadBone();
    CallculatePosition();
}

void WidgetOrder::GetCharacterHeadBone() {
    const Ref<PersonsQueue> queue = GameCycle::Instance().ActivePersonsQueue;
    const Person* head = queue ? queue->FirstPersonInQueue() : nullptr;
    // With no queue or an empty one the anchor stays null, and the next late update tries again.
    if (head) characterHeadBone = head->orderBubbleAnchor;
}

void WidgetOrder::CallculatePosition() {
    if (orderCloud && characterHeadBone) orderCloud->SetPosition(Canvas::Over(characterHeadBone->Position() + bubbleOffset));
}
