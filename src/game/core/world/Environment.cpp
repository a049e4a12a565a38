/*
 * Lays table and wall pieces on a grid, finds them again by cell, and fades two colours that it
 * passes to the shaders as global properties. `CurrentPosition` is the shared cursor: laying uses
 * it, moving changes it, and clearing keeps only its row. Each piece carries its own cell, so the
 * list of pieces needs no second index.
 */
#include "game/core/world/Environment.h"

#include "engine/render/PropertyBlock.h"
#include "game/core/world/EnvironmentData.h"

EnvironmentObject& Environment::CreatePart(Cell cell, const Node* piece) {
    if (!piece) throw std::runtime_error("The backdrop lacks a piece");
    Node& copy = Instantiate(*piece, Self().TransformPoint(GetPosition(cell)), Quat::Identity, this);
    auto& part = copy.Require<EnvironmentObject>();
    // `FindPart` and `Clear` go by this cell, so it must be set for the piece to be found or kept.
    part.SetAnchorPosition(cell);
    parts.push_back(part);
    return part;
}

EnvironmentObject& Environment::CreateKitchenCell(EnvironmentData& backdrop) {
    // The table comes first, because `GetWall` advances the counter that both use; the other way
    // round, the table would come from the next pair.
    EnvironmentObject& table = CreatePart({TableLane, 0, CurrentPosition}, backdrop.GetTable());
    CreatePart({WallLane, 0, CurrentPosition}, backdrop.GetWall());
    return table;
}

void Environment::MoveToFreeRow(int direction) {
    // Steps before it tests, so the current row is left even when it is free. With tables in rows
    // 0 and 1, going from 0 by 1 ends at 2. `direction` must not be 0, or an occupied row would
    // hold the loop for ever.
    do {
        MoveNext(direction);
    } while (HasPart({TableLane, 0, CurrentPosition}));
}

EnvironmentObject* Environment::FindPart(Cell cell) const {
    const auto found =
        std::ranges::find_if(parts, [cell](const auto& part) { return part && part->AnchorPosition() == cell; });
    return found == parts.end() ? nullptr : found->Get();
}

void Environment::Clear() {
    std::erase_if(parts, [this](const Ref<EnvironmentObject>& part) {
        if (part && part->AnchorPosition().z == CurrentPosition) return false;
        Destroy(part);
        return true;
    });
}

void Environment::DoColorA(Color color, float duration) {
    TweenColor(defaultColorA, colorATweener, color, duration);
}

void Environment::DoColorB(Color color, float duration) {
    TweenColor(defaultColorB, colorBTweener, color, duration);
}

void Environment::TweenColor(Color& current, Tween& tweener, Color color, float duration) {
    // Stops the earlier fade, so that two tweens never write the same colour.
    tweener.Kill();
    if (duration <= 0) current = color;
    tweener = Tween::Field(this, current, color, duration).OnUpdate(this, [this] { UpdateColors(); });
}

void Environment::UpdateColors() {
    PropertyBlock& globals = PropertyBlock::Global();
    globals.SetColor("_ColorA", defaultColorA);
    globals.SetColor("_ColorB", defaultColorB);
    globals.SetFloat("_TransitionLength", fogLenght);
    globals.SetFloat("_TransitionPosition", fogPosition);
}
