/*
 * Switches a star between its two sprites; the animated way shows an overlay for half a second,
 * with the effect after 0.3 s, and then ends in the plain opening.
 */
#include "game/progression/stars/VipPanelStar.h"

#include "engine/ui/UiImage.h"

void VipPanelStar::Close() {
    _starImage->sprite = _closeStarSprite;
}

void VipPanelStar::Open(bool withAnimation) {
    if (withAnimation) {
        StartTask(Opening());
    } else {
        _starImage->sprite = _openStarSprite;
    }
}

Task VipPanelStar::Opening() {
    _animateStar->SetActive(true);
    co_await Wait(0.3f);
    if (_fxPrefab) Instantiate(_fxPrefab, Self().Position() + Vec3::Forward * 10, Quat{}, this);
    co_await Wait(0.2f);
    _animateStar->SetActive(false);
    Open(false);
}
