#pragma once

#include "engine/Core.h"

class UiImage;

/// The decorating-rate bar: a green fill for ordinary topping, a blue one for the reward topping, and three smiles.
class DecorateProgressBar : public Component {
public:
    /// The most that ordinary topping fills.
    static constexpr float GreenLimit = 2.f / 3;

    void SetGreenFill(float amount, bool immediately);
    void SetBlueFill(float amount, bool immediately);
    void Show(bool immediately);
    void Hide(bool immediately);

    /// How many smiles are lit, from 0 to 3. It only rises.
    int level = 0;
    /// Where the fills are heading.
    float greenFillAmount = 0;
    float blueFillAmount = 0;

    Ref<UiImage> greenFillImage;
    Ref<UiImage> blueFillImage;
    Ref<Node> defaultSmile;
    Ref<Node> happySmile;
    Ref<Node> specialSmile;
    /// Each dims its smile until that level is reached.
    Ref<UiImage> defaultSmileDamper;
    Ref<UiImage> happySmileDamper;
    Ref<UiImage> specialSmileDamper;
    Ref<Node> finalSmile;
    /// What grows and shrinks when the bar shows and hides.
    Ref<Node> parentTransform;

private:
    void OnUpdate() override;
    void TestLevel();
};
