/*
 * Shows what the gauge hands it: zone widths, the slider value and a label that pops up and
 * shrinks away.
 */
#include "game/kitchen/gauge/LibraDisplay.h"

#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {

/// The label's parent is flattened to match.
constexpr Vec3 ShownScale{1, 10, 1};
constexpr float PopSeconds = 0.2f, ShownSeconds = 1.5f;

}  // namespace

void LibraDisplay::InitializeZones(const std::vector<float>& width) {
    float rest = 1;
    for (size_t i = 0; i < _zones.size(); ++i) {
        // A list shorter than the zones throws here; surplus widths are ignored. Widths 0.5 and
        // 0.2 leave 0.3 for the rest zone.
        _zones[i]->flexibleWidth = width.at(i);
        rest -= width[i];
    }
    if (_restZone) _restZone->flexibleWidth = Math::Max(rest, 0);
    _resultLabel->Self().SetLocalScale(0);
}

void LibraDisplay::UpdateProgress(float sliderValue) {
    if (_progressSlider) _progressSlider->SetValue(sliderValue);
}

void LibraDisplay::ShowMessage(const std::string& message, Color color, Action onHide) {
    _resultLabel->SetText(message);
    _resultLabel->SetTint(color);
    Tween::Scale(_resultLabel, ShownScale, PopSeconds).Ease(Ease::OutBounce);
    // The delay includes the pop, so the label stands at full size for about 1.5 - 0.2 = 1.3
    // seconds.
    const Tween hiding = Tween::Scale(_resultLabel, 0, PopSeconds).Delay(ShownSeconds).Ease(Ease::InCubic);
    if (onHide) hiding.OnComplete(this, std::move(onHide));
}
