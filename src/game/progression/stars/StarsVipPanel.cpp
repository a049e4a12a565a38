/*
 * Builds the row of stars and opens one more whenever StarCollector reports it. Launch picks the
 * look and rebuilds the row from the saved count, and the subscription lasts only while the panel
 * is enabled. Whether the system is on is read once, at creation.
 */
#include "game/progression/stars/StarsVipPanel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/progression/stars/StarCollector.h"
#include "game/progression/stars/VipPanelStar.h"

void StarsVipPanel::OnCreate() {
    _isSystemEnabled = StarCollector::IsSystemEnabled();
}

void StarsVipPanel::OnEnable() {
    StarCollector::OnStarAdded.Subscribe(this, [this](int id) { OpenStarById(id); });
}

void StarsVipPanel::OnDisable() {
    StarCollector::OnStarAdded.Unsubscribe(this);
}

void StarsVipPanel::Launch(bool withOldVipPanel, bool tutorial) {
    if (!_isSystemEnabled) return;
    _starsContainerRect->Self().SetActive(!withOldVipPanel);
    _image->sprite = withOldVipPanel ? _myshalngDisabled : _myshalngEnabled;
    if (withOldVipPanel) return;
    InitializeStars(StarCollector::MyshalngStarsCount(), tutorial ? 1 : StarCollector::CurrentMyshlangStars());
}

void StarsVipPanel::InitializeStars(int starsCount, int openStarsCount) {
    ClearStars();
    for (int i = 0; i < starsCount; ++i) {
        VipPanelStar& star = Instantiate(_starPrefab, _starsContainerRect);
        // Every star starts closed; those won earlier then open without animation, which is kept
        // for a new one.
        star.Close();
        _spawnedStars.push_back(star);
        if (i >= openStarsCount) continue;
        star.Open(false);
        _openedStars.push_back(star);
    }
}

void StarsVipPanel::OpenStarById(int id) {
    if (id >= 0 && id < int(_spawnedStars.size())) _spawnedStars[id]->Open(true);
}

void StarsVipPanel::ClearStars() {
    // The list is emptied before its stars are destroyed, so it never holds a dead one.
    for (const auto& star : std::exchange(_spawnedStars, {})) DestroyNow(star);
    _openedStars.clear();
}
