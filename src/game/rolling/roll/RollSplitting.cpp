// How a roll comes apart into pieces.

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/rolling/cutting/ColorAbility.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/sheets/NewRollingSurface.h"

namespace {

constexpr float PieceWidth = 1;
constexpr float ColliderMargin = 0.1f;

// The strips come in groups of four, one for each piece: piece 2 takes strips 2, 6, 10 and so on.
// The division rounds down, so an incomplete last group is left where it is.
void TakeStrips(Node& piece, int index, const ComplexSurface& sheet) {
    const auto& parts = sheet.Surfaces();
    for (size_t group = 0; group < parts.size() / Roll::PieceCount; ++group) {
        parts[group * Roll::PieceCount + index]->Self().SetParent(piece);
    }
}

// Whatever else hangs under the root has no index, and goes to the piece whose box holds its
// position. Switched-off renderers are taken too.
void TakeRenderers(Node& piece, const Node& root, const Bounds& box) {
    for (Renderer* renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
        if (box.Contains(renderer->Self().Position())) renderer->Self().SetParent(piece);
    }
}

Node& Gather(const std::string& name, Node& first, Node& second) {
    // The half is placed midway before the pieces are hung into it, so that its origin lies
    // between them.
    Node& half = Node::Create(name).SetPosition((first.Position() + second.Position()) / 2);
    first.SetParent(half);
    second.SetParent(half);
    return half;
}

}  // namespace

Roll::Pieces Roll::GetSplitedRolls() {
    // A squash under way would stay in the pieces for good.
    CompleteTouchTweens();
    Tween::CompleteAll(Self().Parent());

    // The box is aligned to the world, so the size is turned with the roll, and `Abs` drops the
    // signs. For a quarter turn about y, 1 by 0.5 by 0.5 becomes 0.5 by 0.5 by 1.
    const Vec3 size = Self().TransformDirection({PieceWidth, 2 * CalculatedRadius, 2 * CalculatedRadius}).Abs();
    // The centres lie at -1.5, -0.5, 0.5 and 1.5 along the roll's axis.
    const auto centreOf = [this](int index) { return root->TransformPoint({(index - 1.5f) * PieceWidth, 0, 0}); };
    Pieces pieces;
    for (int i = 0; i < PieceCount; ++i) {
        Node& piece = Node::Create(fmt::format("SplitedRoll {}", i)).SetPosition(centreOf(i).WithY(0));
        piece.SetParent(Self().Parent());
        // Only the direction of the axis is taken over, not the spin about it.
        piece.SetRotation(Quat::FromTo(Vec3::Right, root->Right()));
        // All strips are dealt out by index before the loop below sorts by position, or a piece's
        // box could catch a strip that belongs to another.
        for (const Ref<ComplexSurface>& sheet : rolledSurfaces) TakeStrips(piece, i, *sheet);
        pieces[i] = piece;
    }
    for (int i = 0; i < PieceCount; ++i) {
        TakeRenderers(*pieces[i], *root, ::Bounds::FromCenter(centreOf(i), size));
        Node& solid = pieces[i]->AddChild(fmt::format("Collider {}", i)).SetPosition(centreOf(i));
        solid.Add<Collider>().SetCylinder(CalculatedRadius + ColliderMargin, PieceWidth, ColliderAxis::X);
        pieces[i]->GetOrAdd<ColorAbility>().Launch(EndRollColor());
    }
    Self().SetActive(false);
    return pieces;
}

std::optional<std::array<Ref<Node>, 2>> Roll::SliceRoll() {
    if (IsSiliced) return std::nullopt;
    // Besides barring a second cut, this ends the roll's own stepping in `UpdateRoll`.
    IsSiliced = true;
    const Pieces pieces = GetSplitedRolls();
    Node& neg = Gather("Neg", *pieces[0], *pieces[1]);
    Node& pos = Gather("Pos", *pieces[2], *pieces[3]);
    // `Bounds` is 3.5 wide, so the capsule for this half is 1.75 long.
    neg.Add<Collider>().SetCapsule(CalculatedRadius, Bounds.Size().x / 2, ColliderAxis::X);
    return std::array<Ref<Node>, 2>{neg, pos};
}
