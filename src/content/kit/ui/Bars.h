#pragma once

#include "content/kit/ui/Place.h"
#include "content/kit/ui/UiSkin.h"
#include "engine/ui/UiSlider.h"

namespace Ui {

/// A progress bar in a cream frame, empty at first; upright when it is higher than wide. It answers the filling, whose
/// parent is the whole bar.
UiImage& Bar(AnyNode parent, const Place& place, Tone tone = Tone::Green);
/// A ring that fills clockwise, empty at first. It answers the filling, whose parent is the whole ring.
UiImage& Ring(AnyNode parent, const Place& place, Tone tone = Tone::Green);
/// A bar with a value. With an icon, that rides on the end of the filling as the handle.
UiSlider& Slider(AnyNode parent, std::string name, const Place& place, Tone tone = Tone::Green,
                 std::string_view handleIcon = {});

}  // namespace Ui
