/*
 * Keeps the lists of sheets and obstacles on a track and turns the player's rolled lengths into a
 * score. Launching registers what is active below the track and then fixes the totals that the
 * score is divided by. Sheets registered or removed later change the lists but not those totals.
 */
#include "game/rolling/track/LevelObject.h"

#include "game/core/order/GameStash.h"
#include "game/rolling/hazards/ComplexRollingObject.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/track/FinishLine.h"

namespace {

template <class T>
std::vector<Ref<T>> ActiveBelow(const Node& track) {
    const std::vector<T*> found = track.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& item) {
    // A second registration is ignored, so `OnRegister` runs once for each time an item enters the
    // list.
    if (std::ranges::find(list, Ref(item)) != list.end()) return;
    list.emplace_back(item);
    item.OnRegister();
}

}  // namespace

void LevelObject::Launch() {
    for (const auto& surface : ActiveBelow<ComplexSurface>(Self())) RegisterSurface(*surface);
    for (const auto& obstacle : ActiveBelow<ComplexRollingObject>(Self())) RegisterObject(*obstacle);
    AddUpSurfaces();
}

Task LevelObject::Launching() {
    // The sheets are looked up before the first wait, so one added during the loop needs a
    // `RegisterSurface` call of its own.
    for (const auto& surface : ActiveBelow<ComplexSurface>(Self())) {
        RegisterSurface(*surface);
        co_await NextFrame();
    }
    for (const auto& obstacle : ActiveBelow<ComplexRollingObject>(Self())) {
        RegisterObject(*obstacle);
        co_await NextFrame();
    }
    AddUpSurfaces();
}

// Must follow registration, because a sheet's clipped length is measured when `OnRegister`
// evaluates it.
void LevelObject::AddUpSurfaces() {
    TotalLenghtGoodSurfaces = TotalLenghtBadSurfaces = 0;
    for (const Ref<ComplexSurface>& surface : Surfaces) {
        (surface->IsBad() ? TotalLenghtBadSurfaces : TotalLenghtGoodSurfaces) += surface->Lenght();
    }
}

void LevelObject::Dispose() {
    for (ComplexSurface* surface : Self().GetAllInChildren<ComplexSurface>(Inactive::Include)) surface->Dispose();
}

void LevelObject::RegisterSurface(ComplexSurface& surface) {
    Enlist(Surfaces, surface);
}

void LevelObject::RegisterSurface(ComplexSurface& surface, float delay) {
    After(delay, [this, sheet = Ref(surface)] { RegisterSurface(*sheet); });
}

void LevelObject::UnregisterSurface(ComplexSurface& surface) {
    std::erase(Surfaces, Ref(surface));
}

void LevelObject::RegisterObject(ComplexRollingObject& rollingObject) {
    Enlist(Objects, rollingObject);
}

void LevelObject::UnregisterObject(ComplexRollingObject& rollingObject) {
    std::erase(Objects, Ref(rollingObject));
}

FinishLine& LevelObject::Finish() const {
    // Searched once and then kept. The track needs a finish line below it, active or not, unless
    // `finish` was set beforehand.
    if (!finish) finish = Self().GetInChildren<FinishLine>(Inactive::Include);
    return *finish;
}

Vec3 LevelObject::EndingPoint() const {
    return {0, 0, Finish().Self().Position().z};
}

// With 20 good and 5 bad units on the track, 15 good and 2 bad rolled, and a penalty of 0.1, the
// result is (15 - 2) / 20 - 0.1 = 0.55. Without a player it is 1; with no good sheets only the
// penalty counts.
float LevelObject::GetResultStars() {
    const Ref<PlayerRoll>& player = GameStash::PlayerRoll;
    if (!player) return 1;
    // While a sheet is being picked up, the last result stands.
    if (player->IsInPickUpProcess()) return _currentResult;

    const float bad = TotalLenghtBadSurfaces > 0 ? player->TotalLenghtBadSurfaces() : 0;
    const float gain = player->TotalLenghtGoodSurfaces() - bad;
    _currentResult = (TotalLenghtGoodSurfaces > 0 ? gain / TotalLenghtGoodSurfaces : 0) - BadInfluence;
    return _currentResult;
}

// Fewer mistakes earn more: 0 to 10 percent gives 3 stars, up to 30 gives 2, up to 70 gives 1.
// Anything else, negative shares included, gives 0.
int LevelObject::AStarts(float v) {
    const int percent = Math::RoundToInt(v * 100);
    if (percent < 0 || percent > 70) return 0;
    return percent > 30 ? 1 : percent > 10 ? 2 : 3;
}

// Percentages of 21 to 80 give 1 star, 81 to 90 give 2 and 91 to 100 give 3. Rounding comes first,
// so 0.904 counts as 90 and earns 2.
int LevelObject::BStarts(float v) {
    const int percent = Math::RoundToInt(v * 100);
    if (percent <= 20 || percent > 100) return 0;
    return percent > 90 ? 3 : percent > 80 ? 2 : 1;
}
