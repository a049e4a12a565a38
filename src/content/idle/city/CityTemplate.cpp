/*
 * Builds the town that the city screen shows, and registers it with the templates for a restaurant
 * and its buildings. BuildCity sets up the cameras and plots and gives CityBuilder template names
 * only, which RegisterCity must register under the same strings. The player's plot has a container
 * of its own, while the other plots and the scenery share a second one. Streets and traffic are
 * derived from the same constants, but houses, trees and walkers are placed by hand.
 */
#include "content/idle/city/CityTemplate.h"

#include "content/idle/city/CityModels.h"
#include "content/idle/models/Joinery.h"
#include "content/idle/models/Streets.h"
#include "content/idle/room/Diners.h"
#include "content/idle/room/FarView.h"
#include "content/idle/room/Scenery.h"
#include "content/idle/room/Traffic.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/ambience/RotateItem.h"
#include "game/idle/city/CityBuilder.h"
#include "game/idle/city/RestaurantObjectFocuser.h"
#include "game/idle/tutorials/FocusContainer.h"
#include "game/rolling/hazards/PathFollower.h"

using Joinery::Furnish;

namespace {

// The town's usual view. HighView, for the start, keeps the same yaw and target but looks down
// more steeply from further off.
constexpr FarView CityView{.yaw = 5, .pitch = 40, .distance = 1300};
constexpr FarView HighView{.yaw = 5, .pitch = 46, .distance = 1480};
constexpr Vec3 Target{-2, 0, -24};

/// An avenue runs along z through the middle, and two streets cross it.
constexpr float RoadHalf = 26, PavementWidth = 14, LowerStreet = -150, UpperStreet = 150, Edge = 900;

/// The player's plot comes first and the palace last.
constexpr Vec3 Plots[] = {{-94, 0, -238}, {94, 0, -62}, {-94, 0, -30}, {94, 0, 240}, {-106, 0, 246}};

/// A block of houses with its pavement, between two corners.
Shape CityBlock(Vec2 low, Vec2 high) {
    using namespace Streets;
    // `low` must be the smaller corner on both axes, and a block must be more than 28 across, or
    // the lawn would turn inside out.
    const Vec2 innerLow = low + Vec2{PavementWidth, PavementWidth},
               innerHigh = high - Vec2{PavementWidth, PavementWidth};
    // The front and back strips take the full width and the side strips only fill the length
    // between them, so no corner is paved twice.
    return Grass(innerLow, innerHigh) + Pavement(low, {high.x, innerLow.y}) + Pavement({low.x, innerHigh.y}, high) +
           Pavement({low.x, innerLow.y}, {innerLow.x, innerHigh.y}) +
           Pavement({innerHigh.x, innerLow.y}, {high.x, innerHigh.y});
}

// Lays out the right half and mirrors it. Lawns, pavements and roads meet edge to edge.
Shape CityGround() {
    using namespace Streets;
    constexpr float Side = 480;
    // The blocks leave gaps for the streets: they run from -630 to -176, from -124 to 124 and from
    // 176 to 900.
    Shape half = CityBlock({RoadHalf, -Edge * 0.7f}, {Side, LowerStreet - RoadHalf}) +
                 CityBlock({RoadHalf, LowerStreet + RoadHalf}, {Side, UpperStreet - RoadHalf}) +
                 CityBlock({RoadHalf, UpperStreet + RoadHalf}, {Side, Edge});
    // Each street fills a gap of 52 between two blocks, with a crossing 14 out from the avenue's
    // edge.
    for (const float street : {LowerStreet, UpperStreet}) {
        half += Road({RoadHalf, street - RoadHalf}, {Side, street + RoadHalf}) +
                Crossing(RoadHalf * 2).Move(RoadHalf + 14, 0, street);
    }
    // The avenue is added after mirroring, since it already covers both sides of x 0 and would
    // otherwise lie there twice.
    return half.Mirrored() + Road({-RoadHalf, -Edge}, {RoadHalf, Edge});
}

Shape Wheel() {
    constexpr float Radius = 42;
    constexpr Color Cabins[] = {Palette::Red, Palette::Gold, Palette::Sky, Palette::Pink};
    // A torus lies flat, so it is stood up into the xy plane, where the spokes are laid out.
    Shape wheel = Shapes::Torus(Radius, 1.3f, 16, 4).Turn(90, 0, 0).Paint(Palette::White);
    // Eight spokes, 45 degrees apart, go twice through four colours, so opposite cabins match.
    for (int spoke = 0; spoke < 8; ++spoke) {
        const Vec3 tip{Vec2::Polar(float(spoke) * 45, Radius), 0};
        wheel += Joinery::Rod({}, tip, 0.9f, Palette::White) + Joinery::Bead(Vec3::All(7), Cabins[spoke % 4]).Move(tip);
    }
    return wheel;
}

void AddBigWheel(Node& parent, Vec3 place) {
    // Static, so that the lambda can use it without a capture.
    static constexpr float AxleHeight = 54;
    Node& stand = parent.AddChild("BigWheel", place);
    // One leg leans from x 22 to the axle, and its mirror image completes the frame. Both stay at
    // z 3 or more, behind the wheel.
    Furnish(stand, [] { return Joinery::Rod({22, 0, 8}, {0, AxleHeight, 3}, 2.4f, Palette::Red).Mirrored(); });
    // Only the wheel's node turns, so the stand keeps still. The wheel is modelled round its own
    // origin, which makes the axle its centre. Its rim comes down to about 54 - 42 = 12 above the
    // ground.
    Furnish(stand.AddChild("Wheel", {0, AxleHeight, 0}), Wheel).Self().Add<RotateItem>()._speed = 0.25f;
}

/// Someone who walks round a small loop for ever.
void AddStroller(Node& parent, std::string_view name, Vec3 centre, Vec2 radii, float start) {
    std::vector<Vec3> loop;
    // The points are in the parent's space, so the centre is added to each of them.
    for (const Vec2 point : Shapes::Oval(radii.x, radii.y, 6)) loop.push_back(centre + Vec3{point.x, 0, point.y});
    Node& stroller = parent.AddChild("Stroller", centre);
    // The figure is a scaled child, which leaves the outer node free for the path follower to
    // move.
    AddDistantPerson(stroller.AddChild("Figure").SetLocalScale(0.85f), name).SetBool("isWalk", true);
    PathFollower& follower = stroller.Add<PathFollower>();
    // The path hangs on the parent and not on the stroller, or it would travel along with its own
    // follower. `true` closes the loop.
    follower.path = ScenePath::AddTo(parent.AddChild("Stroll"), BezierPath::Through(loop, true));
    follower.speed = 14;
    // Sets walkers on one loop apart: round the fountain the way is about 226 long, so a start of
    // 110 is nearly opposite a start of 0.
    follower.distanceTravelled = start;
}

void AddTown(Node& town) {
    // The ground is flat and lowest, so it has nothing to cast a shadow on.
    Furnish(town.AddChild("Ground"), CityGround).castShadows = false;
    Furnish(town.AddChild("Fountain", {92, 0, -245}), CityModels::Fountain);
    AddBigWheel(town, {105, 0, 400});
    // Plain x and z pairs, chosen to miss the roads and plots. They do not follow the constants,
    // so moving a street or plot means checking them, and the trees and shrubs below.
    Scenery::AddHouses(town, {{-90, 76},
                              {95, 70},
                              {-205, -50},
                              {195, -70},
                              {-200, 72},
                              {205, 70},
                              {200, 240},
                              {-195, -235},
                              {-85, 400},
                              {-190, 390},
                              {-235, 245},
                              {195, 390},
                              {-95, -410},
                              {105, -420},
                              {110, 520},
                              {-95, 530},
                              {215, 530},
                              {-210, 530}});
    Scenery::AddTrees(town, {{150, -205},
                             {52, -305},
                             {145, -300},
                             {-58, -98},
                             {-130, -98},
                             {150, 20},
                             {-148, 30},
                             {55, 315},
                             {150, 320},
                             {-55, 465},
                             {-150, -310},
                             {100, -350},
                             {160, 450},
                             {300, 330}});
    Scenery::AddShrubs(town, {{52, -200}, {-94, -98}, {100, 15}, {60, -375}});
    // These two circle the fountain at 36, clear of its basin's radius of 24.
    AddStroller(town, "Mika", {92, 0, -245}, {36, 36}, 0);
    AddStroller(town, "Kenji", {92, 0, -245}, {36, 36}, 110);
    // x -33 is the middle of the avenue's pavement, which lies between 26 and 40 from the centre.
    // A radius of 3 keeps the walker on it, and z stays within 100, short of the side streets.
    AddStroller(town, "Hana", {-33, 0, 0}, {3, 100}, 60);
    AddStroller(town, "Bruno", {33, 0, 280}, {3, 90}, 0);

    RoomCars& traffic = AddTraffic(town.AddChild("Traffic"));
    Node& roads = traffic.Self();
    // The middle of one side of a road, 13 from its centre line. Cars head for -z at x -13 and for
    // +z at x 13. At the corners, the points 40 and 70 from the junction's middle mark where a
    // turn begins and ends.
    constexpr float Lane = RoadHalf / 2;
    // No two routes cross, so no car drives through another.
    traffic.paths = {AddGroundPath(roads, {{-300, LowerStreet - Lane},
                                           {-70, LowerStreet - Lane},
                                           {-40, LowerStreet - Lane},
                                           {-Lane, LowerStreet - 40},
                                           {-Lane, LowerStreet - 70},
                                           {-Lane, -520}}),
                     AddGroundPath(roads, {{Lane, -520}, {Lane, 760}}),
                     AddGroundPath(roads, {{-Lane, 760},
                                           {-Lane, UpperStreet + 70},
                                           {-Lane, UpperStreet + 40},
                                           {-40, UpperStreet + Lane},
                                           {-70, UpperStreet + Lane},
                                           {-330, UpperStreet + Lane}}),
                     AddGroundPath(roads, {{-330, UpperStreet - Lane},
                                           {-70, UpperStreet - Lane},
                                           {-40, UpperStreet - Lane},
                                           {-Lane, UpperStreet - 40},
                                           {-Lane, UpperStreet - 70},
                                           {-Lane, LowerStreet + 70},
                                           {-Lane, LowerStreet + 40},
                                           {-40, LowerStreet + Lane},
                                           {-70, LowerStreet + Lane},
                                           {-300, LowerStreet + Lane}})};
    traffic._isWorld = true;
    traffic.minTimeRest = 3.5f;
    traffic.maxTimeRest = 7;
    // Five times the strollers' speed of 14.
    traffic.followerSpeed = 70;
}

void BuildCity(Node& root) {
    CityBuilder& builder = root.Add<CityBuilder>();
    builder._eye = CityView.AddAnchor(root, "Eye", Target);
    builder._eyeBegin = HighView.AddAnchor(root, "EyeBegin", Target);
    builder._restaurantPrefab = "City/Restaurant";
    // The ranges follow on without gap or overlap: 1 to 9, 10 to 24, 25 to 49. The names must
    // match those that RegisterBuilding makes.
    builder._restarantBuildings = {{1, 9, "City/Buildings/Bronze", LeagueType::Bronze},
                                   {10, 24, "City/Buildings/Silver", LeagueType::Silver},
                                   {25, 49, "City/Buildings/Gold", LeagueType::Gold}};
    builder._uniqueRestaurant = "City/Buildings/Palace";

    // Separate containers let the focuser treat the player's restaurant and everything else
    // differently, and only the player's is barred from hiding.
    FocusContainer& mine = root.AddChild("Mine").Add<FocusContainer>();
    FocusContainer& rest = root.AddChild("Rest").Add<FocusContainer>();
    mine._canHide = false;
    root.Add<RestaurantObjectFocuser>()._focusContainer = {mine, rest};
    for (const Vec3 plot : Plots) {
        // The list is empty only on the first round, so the first plot goes to `mine` and the
        // other four to `rest`. This depends on the order of Plots.
        Node& group = builder._restaurantPoints.empty() ? mine.Self() : rest.Self();
        builder._restaurantPoints.push_back(group.AddChild("Plot", plot).Add<RestaurantSpawnPoint>());
    }
    // Has to come after the loop, when the last point is the palace's plot.
    builder._restaurantPoints.back()->_isUniqueBuilding = true;
    // The town goes into the same container as the other plots, so it is handled together with
    // them.
    AddTown(rest.Self());
}

// A restaurant starts without a model: it has an empty node for its building, and another for its
// plate at z -68, beyond the plot's front edge at -44.
void BuildRestaurant(Node& root) {
    Restaurant& restaurant = root.Add<Restaurant>();
    restaurant._buildingSpawnPoint = root.AddChild("Building");
    restaurant._infoSpawnPoint = root.AddChild("Info", {0, 0, -68});
    restaurant._restaurantInfoPrefab = "City/Plate";
    restaurant.infoMargin = 230;
}

void RegisterBuilding(const std::string& name, Shape (*model)()) {
    // `model` is a plain function pointer, copied into the lambda, so nothing dangles when this
    // call has returned. "Bronze" becomes "City/Buildings/Bronze".
    Resources::RegisterTemplate("City/Buildings/" + name, [model](Node& root) { Furnish(root, model); });
}

}  // namespace

void RegisterCity() {
    Resources::RegisterTemplate("City/Town", BuildCity);
    Resources::RegisterTemplate("City/Restaurant", BuildRestaurant);
    RegisterBuilding("Bronze", CityModels::BronzeRestaurant);
    RegisterBuilding("Silver", CityModels::SilverRestaurant);
    RegisterBuilding("Gold", CityModels::GoldRestaurant);
    RegisterBuilding("Palace", CityModels::Palace);
}
