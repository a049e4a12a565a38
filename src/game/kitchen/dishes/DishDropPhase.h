#pragma once

class Camera;

enum class WokPhaseType { Start, Surving, Finish };

/// A section onto which the take-away dish is dropped.
class DishDropPhase : public Component {
public:
    Ref<Camera> _camera;
    /// The landing point.
    Ref<Node> _wokSpawnPosition;
    /// How far above the landing point the dish waits.
    float _startYOffset = 25;
    Curve _dropToTableCurve;
    float _durationToTable = 0.5f;
    Prefab<> _wokFallEffectPrefab;

protected:
    /// Takes the dish into the section and drops it while the camera comes. The landing ends the phase.
    void Drop(Node& dish);

private:
    /// Called just before the next phase begins.
    virtual void OnLanded(Node& dish) = 0;
    void Land(Node& dish);
};
