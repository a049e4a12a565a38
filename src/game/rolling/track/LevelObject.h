#pragma once

#include "engine/Core.h"

class ComplexRollingObject;
class ComplexSurface;
class FinishLine;

/// A rolling track, from its own origin along +z to its finish line. It lists what the roll can meet, and keeps score.
class LevelObject : public Component {
public:
    /// Registers the active sheets and obstacles below it, and adds up the sheets.
    void Launch();
    /// The same, one thing a step.
    Task Launching();
    void Dispose();

    void RegisterSurface(ComplexSurface& surface);
    /// After `delay` seconds of game time.
    void RegisterSurface(ComplexSurface& surface, float delay);
    void UnregisterSurface(ComplexSurface& surface);
    void RegisterObject(ComplexRollingObject& rollingObject);
    void UnregisterObject(ComplexRollingObject& rollingObject);
    void AddBadInfluence(float inf) { BadInfluence += inf; }

    /// How well it has been rolled so far: 1 is perfect, and penalties may take it below 0.
    float GetResultStars();
    /// Stars, 0 to 3, for a share of mistakes and for a share of success.
    static int AStarts(float v);
    static int BStarts(float v);

    FinishLine& Finish() const;
    Vec3 StartingPoint() const { return {0, 0, Self().Position().z}; }
    Vec3 EndingPoint() const;
    float Lenght() const { return Vec3::Distance(StartingPoint(), EndingPoint()); }

    /// Left empty, it is the first one below the track.
    mutable Ref<FinishLine> finish;
    /// The sheets on which a roll-up may start.
    std::vector<Ref<ComplexSurface>> Surfaces;
    std::vector<Ref<ComplexRollingObject>> Objects;
    /// What lay on the track at its launch.
    float TotalLenghtGoodSurfaces = 0, TotalLenghtBadSurfaces = 0;
    /// The penalty for obstacles.
    float BadInfluence = 0;

private:
    void OnUpdate() override { GetResultStars(); }
    void AddUpSurfaces();

    float _currentResult = 0;
};
