#pragma once

#include "engine/Core.h"

class RectTransform;
class UiText;

namespace IdleRoom {

/// A coin that rises over a seated customer and fades. Its node carries a canvas group.
class Money : public Component {
public:
    /// The amount is kept, but only the coin shows.
    void SetMoneyCount(float count);
    /// From now on it stays over this node of the scene.
    void Activate(Node& targetTransform);
    /// Places it over that node once.
    void FollowTarget() { CallculatePosition(); }
    void CallculatePosition();

    /// World units above the customer's feet.
    static constexpr float Height = 30;

    Ref<UiText> moneyText;
    Ref<RectTransform> moneyImage;
    float moneyCount = 100;

private:
    void OnStart() override;
    void OnLateUpdate() override {
        if (_isActivated) CallculatePosition();
    }

    bool _isActivated = false;
    Ref<Node> _targetTransform;
};

}  // namespace IdleRoom
