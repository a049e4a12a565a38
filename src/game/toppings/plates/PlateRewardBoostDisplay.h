#pragma once

#include "engine/Core.h"

class AdsMediator;
class UiText;

/// The label over a reward plate: the money that it adds, and whether its advert is ready.
class PlateRewardBoostDisplay : public Component {
public:
    /// In per cent.
    void UpdateDisplay(float boostInfluence);
    void ScaleUp();
    void ScaleDown(Action onComplete);

    /// True while an advert is being loaded.
    static inline bool& _loadingProcess = RunStatic<bool>(false);

    Ref<UiText> _textField;
    Ref<Node> _video;
    /// The spinner, which turns about its own z and faces along its parent's x.
    Ref<Node> _load;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SetLoading(_loadingProcess); }
    void OnUpdate() override;
    void SetLoading(bool isLoading);

    Ref<AdsMediator> offer;
    float angle = 0;
    /// Since the spinner last turned.
    float time = 0;
};
