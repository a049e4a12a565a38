/*
 * Assembles the sashimi stages: one in which a knife slices the fish, and one in which the strips
 * land on a plate. The slicing phase consists of a player with its knife, grabber, view and
 * counter, while the fish itself comes from the courses. The serving phase gets a dish with
 * garnish and unseen colliders around the place for the strips. The registration at the end ties
 * the builders, the settings and the course reader to their names.
 */
#include "content/fish/sashimi/SashimiContent.h"

#include "content/fish/FishStage.h"
#include "content/fish/sashimi/SashimiCourse.h"
#include "content/fish/sashimi/Slabs.h"
#include "content/fish/sashimi/Stowaways.h"
#include "content/kit/Foods.h"
#include "content/kit/Tableware.h"
#include "content/kit/ui/Ui.h"
#include "content/toppings/Serving.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/fish/FishSettings.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/fish/sashimi/FishSlicePhaseData.h"
#include "game/fish/sashimi/FishSliceSurvingPhase.h"
#include "game/fish/sashimi/FishSliceSurvingPhaseData.h"
#include "game/fish/sashimi/SliceGraber.h"
#include "game/fish/sashimi/SlicePlayer.h"

namespace {

// Sets up the component that the slicing phase drives, with its child nodes and limits. The
// knife's root starts far off at a height of 30, while minY and maxY span 0.7 to 4.3.
SlicePlayer& AddPlayer(Node& node) {
    auto& player = node.Add<SlicePlayer>();
    player.knifeRoot = node.AddChild("KnifeRoot", {0, 30, 10});
    player.minY = 0.7f;
    player.maxY = 4.3f;
    // A finger that rests keeps its last speed, so the knife follows at well under the finger's own pace.
    player.moveYSpeed = 320;
    player.moveZSpeed = 3;
    player.diveMaxZVelocity = 1.6f;
    player.diveMaxYVelocity = 2.2f;
    // Set back a little, which gives the strip the slack to curl.
    player.sliceGraber = node.AddChild("Grabbers", {0, 0, 0.2}).AddChild("Grabber").Add<SliceGraber>();
    player.eyeAnchor = FishStage::AddView(node, {0, 3.3, -1.3}, 18, 21, -84);
    player.counterLabel = Ui::WorldTitle(node, {3.6, 1, -1}, "", 1.4f);
    // The counter starts empty and fully transparent, so nothing shows until both its text and its
    // alpha are set.
    player.counterLabel->SetAlpha(0);
    player.defaultKnifePrefab = "Knives/Slice/K_Default";
    return player;
}

void BuildSlicePhase(Node& root) {
    auto& phase = root.Add<FishSlicePhase>();
    // BuildCourse in SashimiCourse.cpp moves its root to the same SashimiStartZ, so z 0 of a
    // course lies at the player.
    phase.player = AddPlayer(root.AddChild("Player", {0, 0, SashimiStartZ}));
    phase.tutorialSprite = Sprite::Load("fish/drag_knife");
    phase._phaseProgressBarPrefab = FishStage::QualityBar;
}

/// A floor at the plate's top, and walls that keep the strips clear of the rim and the sauce dishes.
Node& AddCatcher(Node& root) {
    // Low and High are the inner faces of the walls, with y standing for z. Each box is moved out
    // by half its thickness: the wall at x -3.4 has its middle at -5.4, and the floor's middle
    // lies 2 below the plate's top. Centred on 0, the walls reach 15 up, so strips can come down
    // between them from well above.
    constexpr float WallHeight = 30, Thickness = 4;
    constexpr Vec2 Low{-3.4, -4.2}, High{2.5, 4.2};
    Node& catcher = root.AddChild("Collision");
    const auto addBox = [&](Vec3 size, Vec3 centre) { catcher.AddChild("Box", centre).Add<Collider>().SetBox(size); };
    addBox({14, Thickness, 14}, {0, Tableware::PlateTop - Thickness / 2, 0});
    for (const float x : {Low.x - Thickness / 2, High.x + Thickness / 2})
        addBox({Thickness, WallHeight, 14}, {x, 0, 0});
    for (const float z : {Low.y - Thickness / 2, High.y + Thickness / 2})
        addBox({14, WallHeight, Thickness}, {0, 0, z});
    return catcher;
}

/// A fan of leaves for the strips to lie on, with shredded radish behind them and lemon beside.
Shape Garnish() {
    Shape garnish;
    float height = 0;
    for (const float yaw : {-145.f, -35.f, -115.f, -65.f, 50.f, 130.f}) {
        garnish += Foods::ShisoLeaf().Scale(1.15f, 0.5f, 1.15f).Move(0, height, 0.9f).Turn(0, yaw, 0);
        // Lifts each leaf by 0.015 over the last, because overlapping leaves at one height would
        // flicker.
        height += 0.015f;
    }
    // A fixed seed, so the garnish comes out the same each time it is made.
    Rng rng(3);
    for (int shred = 0; shred < 14; ++shred) {
        // Each shred is half a ring, tilted by up to 50 degrees. At x -3.9 their middles lie
        // beyond the catcher's wall at -3.4, out of the strips' way.
        const Shape curl =
            Shapes::Tube(Shapes::Arc(rng.Range(0.55f, 1), 0, 180, 5), 0.07f, 4, 1).Paint(Palette::White, Gloss::Fish);
        garnish += curl.Turn(rng.Range(-50, 50), rng.Range(0, 180), 0).Move(-3.9f, 0, rng.Range(-1, 1));
    }
    return garnish + FishStage::LemonWheel().Scale(0.8f).Move(2.2f, 0.1f, 3.9f);
}

// The dish is made first, since the default plate and the garnish both hang from it. They are
// siblings, so hiding or replacing the default plate leaves the garnish alone; the colliders
// belong to the root.
void BuildServingPhase(Node& root) {
    AddSouceSurving(root);
    auto& phase = root.Add<FishSliceSurvingPhase>();
    phase.eyeAnchor = AddServingView(root);
    phase.plate = root.AddChild("Dish");
    phase._defaultPlate = phase.plate->AddChild("DefaultPlate");
    phase._defaultSoucePositions = AddDefaultPlate(*phase._defaultPlate);
    phase._collision = AddCatcher(root);
    phase.garnish = AddModel(*phase.plate, "Garnish", Garnish, Vec3::Up * Tableware::PlateTop);
}

}  // namespace

void RegisterSashimiContent() {
    GamePhase::Register<FishSlicePhaseData>();
    GamePhase::Register<FishSliceSurvingPhaseData>();
    Console::Register("Game/Sashimi", std::make_unique<SashimiSettings>());
    Resources::RegisterTemplate("Fish/SlicePhase", BuildSlicePhase);
    Resources::RegisterTemplate("Fish/SliceServingPhase", BuildServingPhase);
    RegisterGuideLine();
    RegisterStowawayEffect();
    FishStage::RegisterCourses("fish/sashimi", "Fish/Sashimi/", ReadSashimiCourse);
}
