#pragma once

#include "engine/ui/Canvas.h"
#include "game/screens/services/PromoActivator.h"

/// A place kept for a promotion. It registers itself and stays hidden, since it carries no campaign.
class PromoCanvas : public Component {
public:
    void Hide() { Self().SetActive(false); }
    void Show() {}
    void ShowPromo() {}
    void HidePromo() {}

protected:
    void OnCreate() override {
        _canvas = Self().Get<Canvas>();
        PromoActivator::Instance().AddPromoToList(this);
        Hide();
    }

private:
    Ref<Canvas> _canvas;
};
