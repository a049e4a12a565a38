/*
 * Counts frames until the timeout has passed, turns them into a rate and adds that sample to a
 * histogram shown as percentages.
 */
#include "game/screens/aids/FpsCounterUi.h"

#include "engine/render/Graphics.h"
#include "engine/ui/UiText.h"

void Utils::FpsCounterUi::OnCreate() {
    // Steps would not do: a slow display runs several for one picture.
    Graphics::OnFrame().Subscribe(this, [this](float seconds) {
        if (IsRunning() && Self().Require<UiText>().Enabled()) AddFrame(seconds);
    });
}

void Utils::FpsCounterUi::AddFrame(float seconds) {
    ++frames;
    timer += seconds;
    if (timer <= _updateTextTimeout) return;

    const float fps = float(std::exchange(frames, 0)) / std::exchange(timer, 0.f);
    // The clamp keeps the index within 0 to 5: 47 gives 4, while 120 becomes 59.9 and gives 5.
    ++buckets[size_t(Math::Clamp(fps, 0.f, 59.9f) * 0.1f)];
    ++samples;
    std::string text;
    // Whole-number division, so the shares may add up to less than 100: three samples in three
    // buckets show 33 each.
    for (const int bucket : buckets) text += fmt::format("{} ", bucket * 100 / samples);
    Self().Require<UiText>().SetText(text + fmt::format("{:.1f}", fps));
}
