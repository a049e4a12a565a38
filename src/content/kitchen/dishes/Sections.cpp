/*
 * Registers the templates for the phases around the cooking: the dish's arrival for noodles, soup
 * and salad, the closing of the box, and the serving. The arrivals and the serving share
 * SetUpDrop(), which gives the phase its camera, a landing node and the fall, and then add their
 * own scenery. The landing height has to match the scenery under the dish, so the two are chosen
 * together in each section.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/kitchen/Staging.h"
#include "content/kitchen/Templates.h"
#include "content/kitchen/dishes/KitchenScale.h"
#include "engine/render/Camera.h"
#include "game/kitchen/box/WokSurvingPhase.h"
#include "game/kitchen/dishes/WokSurvingFinishPhase.h"
#include "game/kitchen/dishes/WokSurvingStartPhase.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/gauge/LibraDisplay.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

// Both the registered path and the one handed to the phases, so that they can't drift apart.
constexpr const char* LandingEffect = "Kitchen/Effects/Landing";
/// A little to the left of the dish, where the gauge stands.
constexpr Shot PressShot{.height = 7.5f, .pitch = 33, .distance = 34, .across = -1};
constexpr Shot SaladShot{.height = 2, .pitch = 38, .distance = 30, .fieldOfView = 50};
constexpr Shot ClosingShot{.height = 3.5f, .pitch = 44, .distance = 31};
constexpr Shot ServingShot{.height = 7, .pitch = 26, .distance = 34};

Shape Napkin() {
    const Shape cloth = Slab(RoundedRect(11.5f, 11.5f, 0.8f), 0.08f).Paint(Palette::Indigo, Gloss::Cloth);
    // With a spacing of 9.6 and an offset of 4.8 the stripes run at 4.8 and -4.8, just inside the
    // cloth's edges at 5.75.
    return cloth.Stripes(Vec3::Right, 9.6f, 0.35f, Palette::Paper, 4.8f)
        .Stripes(Vec3::Forward, 9.6f, 0.35f, Palette::Paper, 4.8f);
}

Shape ServingBoard() {
    const Shape board = Slab(RoundedRect(10.6f, 11.4f, 1.6f, 4), Tableware::PlateTop, 0.15f).OnFloor();
    return board.Paint(Palette::DarkWood, Gloss::Wood).BoxUv(22);
}

void SetUpDrop(DishDropPhase& phase, const Shot& shot, float landingHeight) {
    phase._camera = AddCamera(phase.Self(), shot);
    phase._wokSpawnPosition = phase.Self().AddChild("Landing", Vec3::Up * landingHeight);
    // The fall starts slowly and gathers speed: halfway through the time the dish has covered a
    // quarter of the way.
    phase._dropToTableCurve = Ease::InQuad;
    phase._durationToTable = 0.55f;
    phase._wokFallEffectPrefab = LandingEffect;
}

void NoodleSection(Node& root) {
    auto& phase = root.Add<WokSurvingStartPhase>();
    SetUpDrop(phase, PressShot, 0);
    phase._libra = AddScale(root);
}

/// A link weighs twice as much in soup, so the green zone is wider.
void SoupSection(Node& root) {
    NoodleSection(root);
    // NoodleSection() has to run first, since it adds the phase that is fetched here and gives it
    // its gauge.
    root.Require<WokSurvingStartPhase>().LaunchLibra({0.45f, 0.43f});
}

void SaladSection(Node& root) {
    // The napkin is 0.08 thick and centred on y = 0, so its top is at 0.04 and the dish comes to
    // rest 0.01 above it.
    SetUpDrop(root.Add<WokSurvingStartPhase>(), SaladShot, 0.05f);
    SetModel(AddStage(root, 12), Napkin).castShadows = false;
}

void ServingSection(Node& root) {
    auto& phase = root.Add<WokSurvingFinishPhase>();
    // The board stands on the floor and is PlateTop thick, so the dish lands on its upper face.
    SetUpDrop(phase, ServingShot, Tableware::PlateTop);
    phase._dishPlate = AddModel(root, "DishPlate", ServingBoard, {}, Materials::Wood());
}

}  // namespace

void Kitchen::RegisterSections() {
    Resources::RegisterTemplate(LandingEffect, [](Node& root) { Effects::LandingRing(root, 8); });
    Resources::RegisterTemplate("Kitchen/Phases/NoodleStart", NoodleSection);
    Resources::RegisterTemplate("Kitchen/Phases/SoupStart", SoupSection);
    Resources::RegisterTemplate("Kitchen/Phases/SaladStart", SaladSection);
    Resources::RegisterTemplate("Kitchen/Phases/Finish", ServingSection);
    // No dish drops here, so this phase gets just a camera.
    Resources::RegisterTemplate("Kitchen/Phases/CloseBox",
                                [](Node& root) { root.Add<WokSurvingPhase>()._camera = AddCamera(root, ClosingShot); });
}
