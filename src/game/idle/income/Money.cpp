/*
 * Holds a coin over a scene node while its image rises and fades, after which the coin destroys
 * itself.
 */
#include "game/idle/income/Money.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace IdleRoom {

void Money::SetMoneyCount(float count) {
    moneyCount = count;
    moneyText->SetText("");
}

void Money::Activate(Node& targetTransform) {
    _targetTransform = targetTransform;
    _isActivated = true;
    FollowTarget();
}

void Money::CallculatePosition() {
    if (_targetTransform) Self().SetPosition(Canvas::Over(_targetTransform->Position() + Vec3::Up * Height));
}

void Money::OnStart() {
    constexpr float Rise = 150, SolidSeconds = 1, FadeSeconds = 0.4f;
    // The rise lasts 1.4 s and ends together with the fade, which starts after 1 s. It moves the
    // image, not the node, which is placed anew every frame.
    moneyImage->TweenAnchoredY(moneyImage->AnchoredPosition().y + Rise, SolidSeconds + FadeSeconds);
    Tween::Fade(Self().Require<CanvasGroup>(), 0, FadeSeconds).Delay(SolidSeconds).OnComplete(this, [this] {
        Destroy(this);
    });
}

}  // namespace IdleRoom
