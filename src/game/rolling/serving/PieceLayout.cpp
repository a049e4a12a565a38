#include "game/rolling/serving/PieceLayout.h"

#include "engine/physics/Collider.h"

namespace {

constexpr Vec3 FaceUp{0, 0, 90};
/// A piece's height, with its filling standing out of it.
constexpr float TierHeight = 1.06f;

/// A piece's origin is on its rim, and its collider in its middle.
float RadiusOf(const Ref<Node>& piece) {
    return piece->GetInChildren<Collider>()->Self().LocalPosition().y;
}

}  // namespace

void PieceLayout::Arrange(const std::vector<Ref<Node>>& pieces) {
    const auto isEnough = [&](const Arrangement& candidate) { return candidate.places.size() >= pieces.size(); };
    const Arrangement& arrangement = *std::find_if(arrangements.begin(), arrangements.end() - 1, isEnough);

    float scale = mostScale;
    for (const Ref<Node>& piece : pieces) scale = Math::Min(scale, arrangement.room / RadiusOf(piece));

    for (size_t i = 0; i < std::min(pieces.size(), arrangement.places.size()); ++i) {
        const Vec3 place = arrangement.places[i];
        const Vec3 rim{place.x + RadiusOf(pieces[i]) * scale, (place.y + 0.5f) * TierHeight * scale, place.z};
        Self().AddChild("Slot", rim, FaceUp).SetLocalScale(scale);
    }
}
