#pragma once

#include "game/kitchen/noodles/NoodleData.h"

class Filler;
class NoodleExtruder;
class PhaseProgressBar;
class WidgetNoodlesButton;

/// The press. It extrudes while the screen is held, weighs what lies in the dish, and stops when Next is pressed, the
/// dish is overfull or the dough runs out.
class NoodlesMachine : public Component {
public:
    static inline float& oneNoodleSegmentWeightSoup = RunStatic<float>(0.012f);

    void SetNoodleData(NoodleDataPtr data) { noodleData = std::move(data); }
    void SetupProgressBar(PhaseProgressBar& progressBar);
    /// Calls back a second after the pressing has ended.
    void Launch(Action onComplete);
    void SetSqueezing(bool pressed);
    /// Hands the noodles that lie in the dish over to it.
    void EndPhase();
    void HideTutorial();

    /// The weight in the dish; above 1 it is overfull.
    float LibraValue() const { return libraValue; }
    ::Filler& Filler() const;
    bool AcceptsInput() const { return isEnabled; }

    /// The share of a full tank that a second of pressing uses.
    float fuelConsumption = 0.1f;
    float oneNoodleSegmentWeightWok = 0.006f;
    float oneNoodleSegmentWeightPlate = 0.003f;
    /// Each child is the place of a nozzle.
    Ref<Node> noodlesParent;
    Prefab<> noodlePrefab;
    Ref<::Filler> filler;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    float ChooseSegmentWeight() const;
    Task CreateNozzles();
    void ActivateExtruder() { isEnabled = true; }
    void Weigh();
    void HandOverNoodles();
    Task Finish();

    float fuelAmount = 1;
    float libraValue = 0;
    float oneNoodleSegmentWeight = 0.003f;
    Action OnCompleteAction;
    bool isSqueezing = false;
    std::vector<Ref<NoodleExtruder>> noodles;
    Ref<WidgetNoodlesButton> widgetNoodlesButton;
    /// The inside of the dish, as it stood at the launch.
    Bounds wokMRBounds;
    NoodleDataPtr noodleData;
    Ref<PhaseProgressBar> _phaseProgressBar;
    bool isEnabled = false;
    bool isButtonShowed = false;
};
