/*
 * Registers the cleaning phase, its settings, its fish and its effects under the template paths by
 * which they refer to one another. BuildPhase sets up the station, the camera and the cleaner, and
 * names the default fish and knife by path. Nothing is built at registration: the templates keep
 * functions that run when an instance is wanted, so a path here and its use elsewhere must agree
 * to the letter.
 */
#include "content/fish/cleaning/CleaningContent.h"

#include "content/fish/FishStage.h"
#include "content/fish/cleaning/FishShapes.h"
#include "content/fish/cleaning/FishTemplate.h"
#include "content/kit/Effects.h"
#include "content/rolling/knives/KnifeShapes.h"
#include "engine/render/Camera.h"
#include "game/core/data/EnumNames.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/fish/FishSettings.h"
#include "game/fish/cleaning/BezierWay.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/cleaning/FishCleaningPhase.h"
#include "game/fish/cleaning/FishCleaningPhaseData.h"

using namespace Shapes;

namespace {

/// Clear of the sashimi course, which shares the cell.
constexpr Vec3 Station{0, 0, 14};

Shape ChoppingBoard() {
    const Shape board =
        Slab(RoundedRect(21, 10, 1.4f), FishBoardTop, 0.2f).OnFloor().Paint(Palette::Wainscot, Gloss::Plastic);
    // The mat lies 0.02 above the wood, since two faces at one height would flicker.
    const Shape face = Flat(RoundedRect(19.6f, 8.6f, 0.9f)).Move(0, FishBoardTop + 0.02f, 0);
    return board + face.Paint(Color::Hex(0xD9F3EC), Gloss::Plastic);
}

// World space lets flakes that have left fly on by themselves when the emitter moves. They burst
// towards +x, the side on which the phase's camera stands.
void BuildScaleSpray(Node& root) {
    auto& spray = Effects::Burst(root, ParticleSprite::Sparkle, 0, Color::Hex(0xE8F8FF)).OnDemand();
    spray.space = ParticleSpace::World;
    spray.shape = ParticleShape::Dome(0.3f).Toward(Vec3::Right);
    spray.startSpeed = {3, 8};
    spray.startSize = {0.3, 0.7};
    spray.startLifetime = {0.25, 0.5};
    spray.gravity = 14;
    spray.sizeOverLife = Effects::Pop();
}

FishCleaning::Cleaner& AddCleaner(Node& station) {
    auto& cleaner = station.Add<FishCleaning::Cleaner>();
    cleaner.smoothXMoving = 12;
    cleaner.smoothRotation = 10;
    cleaner.rotationAmount = {-1.2, 4};
    cleaner.bounds = {0, 5.9, 2.6};
    cleaner.centerPointTransform = station.AddChild("Centre", {0, 0.2, 0});
    cleaner.bezierWay = station.Add<BezierWay>();
    cleaner.squamaFlyingSpeed = 17;
    // This must be the path under which RegisterCleaningContent registers BuildScaleSpray.
    cleaner.cutFX = "Fish/Effects/ScaleSpray";
    cleaner.squamaCountToExit = 3;
    return cleaner;
}

void BuildPhase(Node& root) {
    Node& station = root.AddChild("Station", Station);
    // The station's origin is where a fish hangs, so the counter goes down by 10. The laid-out
    // fish lowers its own layout by the same constant and so meets the board.
    Node& counter = station.AddChild("Counter", Vec3::Down * FishHangHeight);
    SetModel(counter, ChoppingBoard).castShadows = false;
    FishStage::AddGarnishRow(counter, 13, -3, 4, 0);

    root.Add<FishCleaningOrder>();
    auto& phase = root.Add<FishCleaningPhase>();
    phase.mechanicItem = ItemAssets::Find("M_Cleaning");
    // The eye comes to about 7.7 above the station's origin: 2.7 for the target and 5 from 29
    // units at a pitch of 10 degrees.
    phase.camera = FishStage::AddView(station, {0, 2.7, 0}, 29, 10);
    phase._cleaner = AddCleaner(station);
    phase.tutorialSprite = Sprite::Load("ui/hand");
    phase.defaultFishPrefab = "Fish/Whole/Salmon";
    phase.defaultKnifePrefab = "Knives/Scrape/K_Default";
    phase._phaseProgressBarPrefab = FishStage::QualityBar;
}

/// A fish that swims to the right, over a knife.
Shape MechanicEmblem() {
    // The first turn brings the fish's back up and its tail to the left, which points the nose
    // right; the second lifts the nose by 12 degrees.
    const Shape fish =
        FishShapes::Scaled(FishKind::Bream).Turn(Quat::LookRotation(Vec3::Up, Vec3::Left)).Turn(0, 0, 12);
    return fish + KnifeShapes::Blade(KnifeShapes::Kind::Default).Turn(0, 90, 0).Turn(0, 0, 14).Move(2, -5.6f, -2);
}

}  // namespace

void RegisterCleaningContent() {
    GamePhase::Register<FishCleaningPhaseData>();
    Console::Register("Game/FishCleaning", std::make_unique<FishCleaningSettings>());
    Resources::RegisterTemplate("Fish/CleaningPhase", BuildPhase);
    Resources::RegisterTemplate("Fish/Mechanic", [](Node& root) { SetModel(root, MechanicEmblem); });
    Resources::RegisterTemplate("Fish/Effects/ScaleSpray", BuildScaleSpray);
    // The kind is captured by value because the builders outlive the loop. Its enumerator's name
    // becomes part of the path: Salmon gives "Fish/Whole/Salmon", the phase's default fish, and
    // "Fish/Effects/FilletSalmon", which BuildFish asks for.
    for (const FishKind kind : AllFishKinds) {
        const std::string name(EnumName(kind));
        Resources::RegisterTemplate("Fish/Whole/" + name, [kind](Node& root) { BuildFish(root, kind); });
        Resources::RegisterTemplate("Fish/Effects/Fillet" + name, [kind](Node& root) { BuildFilletBurst(root, kind); });
    }
}
