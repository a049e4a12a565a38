#pragma once

#include "engine/Core.h"

/// A dial whose pointer swings to and fro over fields with multipliers. Angles are degrees clockwise from upright.
class WidgetBonusScale : public Component {
public:
    struct ScaleField {
        float startFieldAngle = 0;
        int fieldValue = 1;
    };

    void Show(bool immediately);
    void Hide(bool immediately);
    /// Puts the pointer at the start of the first field, both as it is read and as it is drawn.
    void Rewind();
    /// Sets the pointer swinging from the start of the first field.
    void Launch();
    void Stop() { isActive = false; }
    /// The last field's value when the pointer is outside all others.
    int GetCurrentFieldValue() const;

    /// Degrees a second.
    float speed = 5;
    /// By rising angle.
    std::vector<ScaleField> fields;
    float endAngle = 0;
    Ref<Node> pointerRT;
    float currentAngle = 0;

private:
    void OnUpdate() override;
    void PlacePointer();

    bool isActive = false;
    float startAngle = 0;
    int direction = 1;
    Tween scaling;
};
