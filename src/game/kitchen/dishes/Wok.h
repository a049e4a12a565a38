#pragma once

#include "game/kitchen/dishes/ServingDish.h"

class WokSurvingPhase;
class WokTransformer;

/// The folding noodle box. Closing it ends the phase that asked for that.
class Wok : public ServingDish {
public:
    Node& CollectBagPosition() const override;
    /// Moves the box into the closing phase and lets the player fold it.
    void LaunchOnSurving(::WokSurvingPhase& wokPhase);
    void SetAsCildOf(Node& newParent) { Self().SetParent(newParent); }

    ::WokTransformer& WokTransformer() const;
    /// Null before the closing phase.
    ::WokSurvingPhase* WokSurvingPhase() const;
    const std::vector<Ref<Node>>& FoodsInWok() const { return Foods(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayLandingSound() const override;
    void OnWokComplete();

    Ref<::WokSurvingPhase> _wokSurvingPhase;
};
