#pragma once

#include "engine/Core.h"

/// Shows the kit's cross-promotion tile after a delay. The first one outlives every scene, so it needs a node to
/// itself; later ones destroy themselves.
class MoxPromoManager : public Component {
public:
    /// Makes one when there is none.
    static MoxPromoManager& Instance();
    /// Restarts the delay. Does nothing unless promotion is switched on and the player has been asked for a rating.
    static void Show();
    static void Hide();

protected:
    void OnCreate() override;

private:
    static inline auto& _instance = RunStatic<Ref<MoxPromoManager>>();
    static inline auto& _runner = RunStatic<TaskHandle>();
};
