/*
 * Swings a pointer between the first field's angle and endAngle, and answers the value of the
 * field it is on. All of it rests on currentAngle: OnUpdate moves it, PlacePointer draws it and
 * GetCurrentFieldValue looks it up. There must be at least one field, since Rewind takes the first
 * and the lookup falls back on the last.
 */
#include "game/screens/result/WidgetBonusScale.h"

namespace {

constexpr float ScaleSeconds = 0.3f;

}  // namespace

void WidgetBonusScale::Show(bool immediately) {
    // Ends a hiding still under way, whose completion would switch the node off again.
    scaling.Kill();
    Self().SetActive(true);
    if (immediately) {
        Self().SetLocalScale(1);
    } else {
        scaling = Tween::Scale(this, 1, ScaleSeconds);
    }
}

void WidgetBonusScale::Hide(bool immediately) {
    scaling.Kill();
    if (immediately) return Self().SetLocalScale(0).SetActive(false);
    scaling = Tween::Scale(this, 0, ScaleSeconds).OnComplete(this, [this] { Self().SetActive(false); });
}

void WidgetBonusScale::Rewind() {
    startAngle = currentAngle = fields.front().startFieldAngle;
    PlacePointer();
}

void WidgetBonusScale::Launch() {
    Rewind();
    isActive = true;
}

int WidgetBonusScale::GetCurrentFieldValue() const {
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        // A field holds its own start but not the next one's. With starts at 0, 30 and 60, an
        // angle of 30 reads the second field, and 75 falls through to the third.
        const bool isWithin = fields[i].startFieldAngle <= currentAngle && currentAngle < fields[i + 1].startFieldAngle;
        if (isWithin) return fields[i].fieldValue;
    }
    return fields.back().fieldValue;
}

void WidgetBonusScale::OnUpdate() {
    if (!isActive) return;
    // The pointer turns only after it has passed an end, so it can overshoot by one step.
    if (currentAngle > endAngle) direction = -1;
    if (currentAngle < startAngle) direction = 1;
    currentAngle += speed * float(direction) * Time::Delta();
    PlacePointer();
}

void WidgetBonusScale::PlacePointer() {
    pointerRT->SetEuler({0, 0, -currentAngle});
}
