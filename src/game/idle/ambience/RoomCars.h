#pragma once

#include "engine/Core.h"

class PathFollower;
class ScenePath;

/// Sends cars along the roads of the room or the city, once the room tutorial is over.
class RoomCars : public Component {
public:
    struct CarContainer {
        /// The car can be chosen in this many of 99 draws.
        int range = 100;
        Prefab<PathFollower> prefab;
    };

    Prefab<PathFollower> GetRandomCar() const;

    /// While false no new car starts.
    static inline bool& isEnabled = RunStatic<bool>(true);

    /// The city's roads carry several cars at a time, the room's one.
    bool _isWorld = false;
    /// One at least has the full range.
    std::vector<CarContainer> cars;
    /// Seconds between two cars of a road.
    float minTimeRest = 2, maxTimeRest = 6;
    float followerSpeed = 60;
    std::vector<Ref<ScenePath>> paths;

private:
    void OnEnable() override;
    Task RoomTraffic(Ref<ScenePath> path);
    Task CityTraffic(Ref<ScenePath> path);
    /// `share` is how much of the road lies behind it.
    PathFollower& StartCar(ScenePath& path, float share);
    float Rest() const { return Random().Range(minTimeRest, maxTimeRest); }
};
