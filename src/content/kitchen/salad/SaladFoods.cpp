#include "content/kitchen/FoodTray.h"
#include "content/kitchen/Templates.h"
#include "content/kitchen/salad/SaladFood.h"
#include "engine/physics/Collider.h"
#include "game/kitchen/salad/SalatFood.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

constexpr int Slices = 11;
/// Every food has this length in its own units, which are those of the feed, and is scaled to its real size.
constexpr float SliceFeed = 0.25f, FeedLength = Slices * SliceFeed;
constexpr float DeskMagnification = 2.4f;

int SidesOf(const SaladFood& food) {
    return food.ribs > 0 ? food.ribs * (food.ribs > 4 ? 4 : 6) : 24;
}

/// A point of the cross-section of radius 1; `turn` goes from 0 to 1.
Vec2 SectionPoint(const SaladFood& food, float turn) {
    const float rib = 0.5f + 0.5f * Math::CosDeg(360 * turn * float(food.ribs));
    return Vec2::Polar(90 - 360 * turn, 1 - food.ribDepth * rib * rib);
}

float RadiusAt(const SaladFood& food, float along) {
    return food.radius * food.profile.Evaluate(along);
}

/// Faces -z.
Shape CutFace(const SaladFood& food, float along) {
    Outline rim;
    for (int i = 0; i < SidesOf(food); ++i) rim.push_back(SectionPoint(food, float(i) / float(SidesOf(food))));
    const float radius = RadiusAt(food, along);
    return (Flat(rim).Paint(food.skin, 0.6f) + food.cut()).Scale(radius, 1, radius).Turn(-90, 0, 0);
}

/// Where it lies in the whole food. The cuts may be left out.
Shape Slice(const SaladFood& food, int index, bool withCuts) {
    const float from = float(index) / Slices, to = float(index + 1) / Slices;
    const bool isFirst = index == 0, isLast = index == Slices - 1;
    const auto skinPoint = [&](float u, float v) {
        // The round ends need their rings close to the tip.
        const float along = Math::Mix(from, to, isFirst ? v * v : isLast ? 1 - (1 - v) * (1 - v) : v);
        return Vec3{SectionPoint(food, u) * RadiusAt(food, along), along * food.length};
    };
    Shape slice = Sheet(skinPoint, SidesOf(food), isFirst || isLast ? 3 : 1).Paint(food.skin, 0.65f);
    if (food.dress) slice = food.dress(slice);
    if (withCuts && !isFirst) slice += CutFace(food, from).Move(0, 0, from * food.length);
    if (withCuts && !isLast) slice += CutFace(food, to).Scale(1, 1, -1).Move(0, 0, to * food.length);
    if (isLast && food.top) slice += food.top().Turn(90, 0, 0).Move(0, 0, food.length);
    return slice;
}

void AddSlice(Node& parts, const SaladFood& food, int index) {
    const float along = (float(index) + 0.5f) / Slices, middle = along * food.length;
    const MeshPtr mesh = SharedMesh(fmt::format("Salad/{}/{}", food.name, index),
                                    [&food, index, middle] { return Slice(food, index, true).Move(0, 0, -middle); });
    Node& slice = AddModel(parts, "Slice", mesh, {0, 0, middle});
    slice.layer = SliceLayer();
    const float radius = Math::Max(RadiusAt(food, along) * 0.9f, 0.3f);
    slice.Add<Collider>().SetCylinder(radius, food.length / Slices, ColliderAxis::Z).SetEnabled(false);
}

void FoodTemplate(Node& root, const SaladFood& food) {
    const float unit = FeedLength / food.length;
    root.SetLocalScale(1 / (unit * DeskMagnification));
    auto& chopped = root.Add<Salat::Food>();
    chopped.model = root.AddChild("Model", Vec3::Up * (food.radius * unit));
    chopped.partsParent = chopped.model->AddChild("Slices").SetLocalScale(unit);
    for (int index = Slices - 1; index >= 0; --index) AddSlice(*chopped.partsParent, food, index);
    chopped.cutPlane = root;
    // A little slack either way, so that whole steps of the feed give all the slices.
    chopped.cutLength = FeedLength + 0.055f;
    chopped.DistanceToCut = SliceFeed - 0.005f;
    chopped.force = 2;
    chopped.psColor = food.juice;
    chopped.customEmotion = food.emotion;
    if (food.effect) chopped._dishMainEffect = fmt::format("DishEffects/{}", food.effect);

    // In the box it stands on its near end, leaning a little.
    chopped.rotationOnBox = {-76, 100, 0};
    chopped.foodBoxOffset = Vec3::Left * 0.3f - chopped.model->LocalPosition();
    AddPickCollider(root);
}

/// The whole food beside one of its slices.
Shape Portrait(const SaladFood& food) {
    constexpr int Middle = Slices * 2 / 3;
    Shape whole;
    for (int index = 0; index < Slices; ++index) whole += Slice(food, index, false);
    const Shape slice =
        Slice(food, Middle, true).Move(0, 0, -food.length * Middle / Slices).Scale(0.85f).Turn(20, 0, 0);
    return whole.Move(0, 0, -food.length / 2).Turn(-55, 70, 0).OnFloor() +
           slice.OnFloor().Move(food.radius, 0, -food.radius - 0.6f);
}

}  // namespace

void Kitchen::RegisterSaladFoods() {
    for (const SaladFood& food : AllSaladFoods()) {
        Resources::RegisterTemplate(fmt::format("Kitchen/SaladFoods/SF_{}", food.name),
                                    [&food](Node& root) { FoodTemplate(root, food); });
        Resources::RegisterTemplate(fmt::format("Kitchen/Items/SF_{}", food.name),
                                    [&food](Node& root) { SetModel(root, [&food] { return Portrait(food); }); });
    }
}
