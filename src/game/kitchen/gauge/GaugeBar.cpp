/*
 * Creates a phase's quality bar at the right place and activates it with its border.
 */
#include "game/kitchen/gauge/GaugeBar.h"

#include "engine/ui/Canvas.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

constexpr float BadBorder = 0.7f;

}  // namespace

PhaseProgressBar& ShowBarOverGauge(const Prefab<PhaseProgressBar>& prefab, Node& parent) {
    // A gauge without zones also comes back as null here, so the parent's position is used then
    // too.
    const Libra* gauge = Libra::Current();
    const Vec3 position = gauge ? Canvas::Over(gauge->DisplayBarTransform().Position()) : parent.Position();
    PhaseProgressBar& bar = Instantiate(prefab, position, parent.Rotation(), parent);
    bar.Activate(BadBorder);
    return bar;
}
