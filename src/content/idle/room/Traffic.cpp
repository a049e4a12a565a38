/*
 * Registers the cars as templates and makes the traffic that refers to them by name, along with
 * the ground paths that both cars and cooks use. A name listed in AddTraffic needs a template from
 * RegisterCars.
 */
#include "content/idle/room/Traffic.h"

#include "content/idle/models/Joinery.h"
#include "content/idle/models/Streets.h"
#include "engine/animation/ScenePath.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/rolling/hazards/PathFollower.h"

using Joinery::Furnish;

namespace {

// A template, so that the body can be a plain function or a lambda that fixes a colour.
template <class Builder>
PathFollower& BuildCar(Node& root, Builder body) {
    Furnish(root, body);
    PathFollower& car = root.Add<PathFollower>();
    car.endOfPathInstruction = EndOfPathInstruction::Stop;
    return car;
}

void BuildTowingVan(Node& root) {
    PathFollower& van = BuildCar(root, Streets::DeliveryVan);
    // The hitch at z = -20 lies between the van's origin and the trailer at -42. The follower is
    // given both nodes.
    van._targetFollow = root.AddChild("Hitch", {0, 0, -20});
    van._pricep = Furnish(root.AddChild("Trailer", {0, 0, -42}), Streets::SushiTrailer).Self();
}

}  // namespace

ScenePath& AddGroundPath(Node& parent, std::initializer_list<Vec2> points) {
    std::vector<Vec3> places;
    // The y of a flat point becomes z, and the height is 0.
    for (const Vec2 point : points) places.push_back({point.x, 0, point.y});
    return ScenePath::AddTo(parent.AddChild("Path"), BezierPath::Through(places));
}

RoomCars& AddTraffic(Node& node) {
    RoomCars& traffic = node.Add<RoomCars>();
    traffic.cars = {{100, "Cars/Red"}, {90, "Cars/Blue"}, {70, "Cars/Taxi"}, {45, "Cars/Van"}};
    return traffic;
}

void RegisterCars() {
    Resources::RegisterTemplate("Cars/Red",
                                [](Node& root) { BuildCar(root, [] { return Streets::Hatchback(Palette::Red); }); });
    Resources::RegisterTemplate("Cars/Blue",
                                [](Node& root) { BuildCar(root, [] { return Streets::Hatchback(Palette::Sky); }); });
    Resources::RegisterTemplate("Cars/Taxi", [](Node& root) { BuildCar(root, Streets::Taxi); });
    Resources::RegisterTemplate("Cars/Van", BuildTowingVan);
}
