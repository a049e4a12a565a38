/*
 * Runs one endless task for each road, in one of two styles. RoomTraffic waits for its car to be
 * gone before it rests and sends another, while CityTraffic sends cars without waiting for the
 * earlier ones. Both pass through MayStart before each car they send from the start of a road.
 */
#include "game/idle/ambience/RoomCars.h"

#include "engine/animation/ScenePath.h"
#include "game/idle/common/IdleSave.h"
#include "game/rolling/hazards/PathFollower.h"

namespace {

bool MayStart() {
    return RoomCars::isEnabled && IdleSave::Tutorials().isShowedIdleMoneyFocusExit;
}

}  // namespace

void RoomCars::OnEnable() {
    for (const Ref<ScenePath>& path : paths) StartTask(_isWorld ? CityTraffic(path) : RoomTraffic(path));
}

Prefab<PathFollower> RoomCars::GetRandomCar() const {
    const int draw = Random().Int(1, 100);
    std::vector<Prefab<PathFollower>> eligible;
    for (const CarContainer& car : cars) {
        // A single draw serves all cars: 50 leaves those with a range of 50 or more, which then
        // have equal chances. A car with the full range keeps the list from being empty.
        if (car.range >= draw) eligible.push_back(car.prefab);
    }
    return Random().Pick(eligible);
}

PathFollower& RoomCars::StartCar(ScenePath& path, float share) {
    const float distance = path.Length() * share;
    PathFollower& car = Instantiate(GetRandomCar(), path.PointAt(distance), path.RotationAt(distance), this);
    car.path = path;
    car.speed = followerSpeed;
    car.distanceTravelled = distance;
    car.DestroyOnCompletePath = true;
    return car;
}

Task RoomCars::RoomTraffic(Ref<ScenePath> path) {
    co_await WaitReal(float(Random().Int(0, 10)));
    while (true) {
        co_await Until(MayStart);
        const Ref<PathFollower> car = StartCar(*path, 0);
        // The reference turns false once the car has been destroyed at the end of its path.
        co_await While([car] { return bool(car); });
        co_await WaitReal(Rest());
    }
}

Task RoomCars::CityTraffic(Ref<ScenePath> path) {
    // The city is never found empty.
    StartCar(*path, Random().Range(0, 0.49f));
    // The two ranges keep the cars at least 0.03 of the road apart.
    StartCar(*path, Random().Range(0.52f, 0.9f));
    while (true) {
        co_await Wait(Rest());
        co_await Until(MayStart);
        StartCar(*path, 0);
    }
}
