/*
 * Repeats a double beat on a node, testing before each round whether to go on.
 */
#include "game/idle/common/Pulsing.h"

namespace {

constexpr float StartSeconds = 0.5f, RestSeconds = 1.5f;

Tween Beat(const Ref<Node>& node) {
    return Tween::PunchScale(node, Vec3::All(0.08f), 0.6f, 0, 1);
}

}  // namespace

Task Pulsing(Ref<Node> node, std::function<bool()> goesOn) {
    co_await WaitReal(StartSeconds);
    while (node && (!goesOn || goesOn())) {
        co_await Beat(node);
        // Not awaited, so this beat's 0.6 seconds fall within the rest and leave 0.9 of stillness.
        Beat(node);
        co_await WaitReal(RestSeconds);
    }
}
