#pragma once

class Rigidbody;
class SoupFill;

/// Makes a loose piece drift and sink slowly once it has fallen into the soup.
class Substance : public Component {
public:
    void SimulateSubstanceInWater(float soupResistance, SoupFill& soup);
    float Resistance() const { return resistance; }
    bool IsFloating() const { return simulatingEnabled; }

    /// Multiplies the speed at which it sinks.
    float resistance = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Task Drift();

    float waterResistance = 0;
    bool simulatingEnabled = false;
    Ref<Rigidbody> rb;
    Ref<SoupFill> soupFill;
    Vec3 flowDir;
    Vec3 currentFlowDir;
    TaskHandle drifting;
};
