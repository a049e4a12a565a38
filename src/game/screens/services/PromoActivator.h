#pragma once

#include "game/core/Singleton.h"

class PromoCanvas;

/// The register of promotion canvases: the first is for the start of a level, the second for its end.
class PromoActivator : public Singleton<PromoActivator> {
public:
    /// Both are empty until two canvases are registered.
    Ref<PromoCanvas> StartPromo() const { return PromoAt(0); }
    Ref<PromoCanvas> FinishPromo() const { return PromoAt(1); }

    void AddPromoToList(Ref<PromoCanvas> promo) { _activePromos.push_back(promo); }
    void ClearList() { _activePromos.clear(); }
    /// The canvases carry no campaign, so there is nothing to switch.
    void ShowPromos() {}
    void HidePromos() {}

protected:
    void Setup() override { ClearList(); }

private:
    Ref<PromoCanvas> PromoAt(int index) const { return _activePromos.size() > 1 ? _activePromos[index] : nullptr; }

    std::vector<Ref<PromoCanvas>> _activePromos;
};
