/*
 * Registers the room round the player for each theme, as templates for pieces one grid cell long.
 * A piece is either a table, with its counter and props, or a wall, with the shell of the room,
 * and both come in kitchen and order versions. Each builder makes a stage under its root and hangs
 * shared meshes on it, while colliders and anchors sit on the root. RegisterBackdrop binds the
 * builders to a theme and gathers links to the templates in one EnvironmentData, through which the
 * game finds them.
 */
#include "content/core/backdrops/Backdrops.h"

#include "content/core/backdrops/Counters.h"
#include "content/core/backdrops/NearDetail.h"
#include "content/core/backdrops/OrderBay.h"
#include "content/core/backdrops/Stage.h"
#include "content/core/backdrops/Walls.h"
#include "content/idle/tips/TipsJar.h"
#include "content/kit/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/core/order/OrderTable.h"
#include "game/core/world/Environment.h"
#include "game/core/world/EnvironmentData.h"
#include "game/core/world/HappyNewYearDecorator.h"
#include "game/idle/tips/TeaBank.h"

namespace {

// These places are in the space of a piece's root, not of its stage: depth into the room runs
// along negative x there. The customer stands 11.5 deep, on the floor, while the eye is 34 out on
// the player's side.
constexpr Vec3 CustomerPlace = {-11.5, Stage::FloorY, 0};
constexpr Vec3 JarPlace = {-5, 0, 6};
constexpr Vec3 EyePlace = {34, 22, 0};
constexpr float EyePitch = 22, EyeFieldOfView = 45;

/// Makes `root` a piece of the grid in `lane`, and answers its child in stage space.
Node& AddStage(Node& root, int lane) {
    root.Add<EnvironmentObject>();
    // The offset grows with the lane: lane 0 leaves the stage at the root, lane 2 puts it two cell
    // lengths along negative x. The quarter turn lets builders work with x along the counter and z
    // as depth.
    return root.AddChild("Stage", {-Stage::CellLength * lane, 0, 0}, {0, -90, 0});
}

// Adds one mesh to the stage. The mesh is shared under key and name together, so whatever changes
// the builder's result has to show in one of them; otherwise two different shapes would claim the
// same entry.
template <class Builder>
MeshRenderer& AddFurniture(Node& stage, const std::string& name, const std::string& key, Builder builder) {
    MeshRenderer& renderer = SetModel(stage.AddChild(name), SharedMesh(key + "/" + name, builder));
    // The order of these materials is part of the agreement with the mesh builders, which refer to
    // them by position.
    renderer.SetMaterials({Materials::Painted(), Materials::Wood(), Materials::Glowing()});
    renderer.Self().Add<EnvironmentObjectPart>();
    return renderer;
}

/// The room itself takes the level's two colours, and casts no shadow: the light comes through its ceiling.
template <class Builder>
MeshRenderer& AddRoom(Node& stage, const std::string& name, const std::string& key, Builder builder) {
    MeshRenderer& renderer = AddFurniture(stage, name, key, builder);
    // Takes the place of the three furniture materials. All rooms share this one material, so a
    // change to it shows in every theme.
    renderer.SetMaterial(Resources::Shared("Backdrop", [] { return Material::Custom("backdrop"); }));
    renderer.castShadows = false;
    return renderer;
}

/// The room round a cell whose counter ends, and whose wall stands, at these depths.
void AddShell(Node& stage, const Theme* theme, float counterFar, float wall) {
    // The wall's depth is in the key because kitchen and order walls stand at different depths.
    // The floor depends on the counter's depth as well, so this key is enough only while each wall
    // depth goes with one counter depth.
    const std::string key = fmt::format("{}/{}", theme->name, wall);
    AddRoom(stage, "Wall", key, [=] { return Walls::Facing(*theme, wall); });
    AddRoom(stage, "Floor", key, [=] { return Walls::Floor(*theme, counterFar, wall); });
    // The rear parts and the ceiling depend on the theme alone, so the kitchen and order walls use
    // the same meshes.
    AddRoom(stage, "RearFloor", theme->name, [=] { return Walls::Floor(*theme, Stage::RearWall, Stage::CounterNear); });
    AddRoom(stage, "RearWall", theme->name, [=] { return Walls::Rear(*theme); }).receiveShadows = false;
    AddRoom(stage, "Ceiling", theme->name, [=] { return Walls::Ceiling(*theme); }).receiveShadows = false;
}

// Gives the counter a solid box, one cell long, from its near edge to `far`.
void AddCounterCollider(Node& root, float far) {
    Node& node = root.AddChild("Collider");
    node.layer = Layers::Named("Table");
    const Vec3 size = {far - Stage::CounterNear, -Stage::FloorY, Stage::CellLength};
    // Depth d lies at x = -d in the root, hence the negated centre. With near -2 and far 4 the box
    // is 6 deep, centred at x = -1, and reaches from -4 to 2. Its height runs from the floor up to
    // y = 0, the counter's top: a floor at -10 gives a height of 10 centred at -5.
    node.Add<Collider>().SetBox(size, {-(far + Stage::CounterNear) / 2, Stage::FloorY / 2, 0});
}

// Sets one of three neighbouring stretches in its place: side -1, 0 or 1 puts it one stretch
// length to the left, in the middle or one to the right.
void PlaceStretch(MeshRenderer& stretch, int side, float depth) {
    stretch.castShadows = false;
    constexpr float ReachBeyondDepth = 80;
    Node& node = stretch.Self().SetLocalPosition({float(side) * Stage::StretchLength, 0, depth});
    // The reach is counted from the stretch's own depth, so one at depth 10 gets 90 and deeper
    // ones get more.
    node.Add<NearDetail>().reach = depth + ReachBeyondDepth;
}

// One cell of kitchen counter. The top and fittings are the same in all variants; only the choice
// of props differs.
void BuildKitchenTable(Node& root, const Theme* theme, int variant) {
    Node& stage = AddStage(root, Environment::TableLane);
    AddFurniture(stage, "KitchenTop", theme->name, [=] { return Counters::KitchenTop(*theme); }).castShadows = false;
    AddFurniture(stage, "Fittings", theme->name, [=] { return Counters::KitchenFittings(*theme); }).castShadows = false;
    for (const int side : {-1, 0, 1}) {
        // Starts at the variant's own number and takes the next two, wrapping round. With four
        // variants, variant 0 gets 0, 1, 2 and variant 3 gets 3, 0, 1. The added 1 keeps the sum
        // from being negative at side -1. Since a mesh is named by its stretch, variants share the
        // props they have in common.
        const int stretch = (variant + side + 1) % Counters::KitchenVariants;
        const auto build = [=] { return Counters::KitchenStretch(*theme, stretch); };
        PlaceStretch(AddFurniture(stage, fmt::format("Props{}", stretch), theme->name, build), side,
                     Stage::KitchenCounterFar);
    }
    AddCounterCollider(root, Stage::KitchenCounterFar);
}

// The wall that goes with the kitchen counter, with the shell of the room round it.
void BuildKitchenWall(Node& root, const Theme* theme, int variant) {
    Node& stage = AddStage(root, Environment::WallLane);
    AddShell(stage, theme, Stage::KitchenCounterFar, Stage::KitchenWall);
    AddFurniture(stage, "Bunting", theme->name, [=] { return Walls::Bunting(*theme); }).castShadows = false;
    for (const int side : {-1, 0, 1}) {
        const auto build = [=] { return Walls::KitchenStretch(*theme, variant, side); };
        // Unlike the counter's props, a dressing is made for its variant and side, so both are in
        // the name: variant 1 at side -1 is "Dressing10".
        PlaceStretch(AddFurniture(stage, fmt::format("Dressing{}{}", variant, side + 1), theme->name, build), side,
                     Stage::KitchenWall);
    }
}

// The counter where a customer orders. It has a single variant, and the unnamed parameter is there
// so that all builders have the same signature.
void BuildOrderTable(Node& root, const Theme* theme, int) {
    Node& stage = AddStage(root, Environment::TableLane);
    AddFurniture(stage, "OrderTop", theme->name, [=] { return Counters::OrderTop(*theme); }).castShadows = false;
    AddFurniture(stage, "OrderProps", theme->name, [=] { return Counters::OrderProps(*theme); })
        .Self()
        .Add<NearDetail>();
    AddCounterCollider(root, Stage::OrderCounterFar);

    auto& table = root.Add<OrderTable>();
    // Anchors hang on the root, so the stage's turn and lane offset do not affect them.
    table.orderAnchor = root.AddChild("OrderAnchor", CustomerPlace);
    // This camera records a view for the order table. Looking down by 22 degrees from a height of
    // 22, its centre line has dropped about 18.4 at the customer, 45.5 away, and so passes some
    // 3.6 above the counter's top.
    table.eyeAnchor = root.AddChild("EyeAnchor", EyePlace, {EyePitch, -90, 0}).Add<Camera>();
    table.eyeAnchor->fieldOfView = EyeFieldOfView;
    table.teaBank = AddTipsJar(root.AddChild("JarPlace", JarPlace).AddChild("TipsJar"));
}

// The wall behind the order counter, closed by an end on either side.
void BuildOrderWall(Node& root, const Theme* theme, int) {
    Node& stage = AddStage(root, Environment::WallLane);
    AddShell(stage, theme, Stage::OrderCounterFar, Stage::OrderWall);
    // The bay is given the stage and both ends, so those must remain separate nodes and not be
    // merged into the shell.
    auto& bay = root.Add<OrderBay>();
    bay.stage = stage;
    AddFurniture(stage, "OrderDressing", theme->name, [=] { return Walls::OrderDressing(*theme); })
        .Self()
        .Add<NearDetail>();
    MeshRenderer& roof = AddFurniture(stage, "OrderRoof", theme->name, [=] { return Walls::OrderRoof(*theme); });
    roof.castShadows = false;
    roof.Self().Add<NearDetail>();
    // The two ends have the same key and differ by name alone, which keeps their meshes apart.
    bay.leftEnd = AddRoom(stage, "LeftEnd", theme->name, [=] { return Walls::End(*theme, -1); }).Self();
    bay.rightEnd = AddRoom(stage, "RightEnd", theme->name, [=] { return Walls::End(*theme, 1); }).Self();
    // The dressing does not depend on a theme, so its key names none and all themes share one
    // mesh.
    MeshRenderer& lights = AddFurniture(stage, "NewYear", "Seasonal", Walls::NewYearDressing);
    lights.castShadows = false;
    // The decorator gets the lights' node, so a further seasonal piece must be added to this list
    // to be handled with them.
    root.Add<HappyNewYearDecorator>().gameObjects = {lights.Self()};
}

// Registers the templates of one theme and the record that links to them.
void RegisterBackdrop(const Theme* theme) {
    const std::string path = std::string(EnvironmentData::Folder) + theme->name;
    const auto piece = [&](const char* name, void (*build)(Node&, const Theme*, int), int variant) {
        // Paths count from 1 and variants from 0, so the first kitchen table is "Table1" and the
        // first order wall "OrderWall1".
        const std::string piecePath = fmt::format("{}/{}{}", path, name, variant + 1);
        // The builder, theme and variant are copied, because the template is built after this
        // function has returned. The theme is a pointer, so the theme itself must last as long as
        // the templates.
        Resources::RegisterTemplate(piecePath, [=](Node& root) { build(root, theme, variant); });
        return SoftLink(piecePath);
    };

    const auto backdrop = std::make_shared<EnvironmentData>();
    backdrop->colorA = Color::White;
    backdrop->colorB = theme->wall.Lighter(0.7f);
    backdrop->orderTableSoft = piece("OrderTable", BuildOrderTable, 0);
    backdrop->orderWallSoft = piece("OrderWall", BuildOrderWall, 0);
    for (int variant = 0; variant < Counters::KitchenVariants; ++variant) {
        // The links are stored in order of variant, so position 0 holds "Table1".
        backdrop->regularTableSoft.push_back(piece("Table", BuildKitchenTable, variant));
    }
    for (int variant = 0; variant < Walls::KitchenVariants; ++variant) {
        backdrop->regualrWallSoft.push_back(piece("Wall", BuildKitchenWall, variant));
    }
    // The record is made once and kept by this function, so every request gets the same object and
    // a change to it is seen by all its users.
    Resources::Register<EnvironmentData>(path, [backdrop] { return backdrop; });
}

}  // namespace

void RegisterBackdrops() {
    // A theme's name is part of its paths and mesh keys, so names must differ. A new theme takes
    // part once it is in this list.
    for (const Theme* theme : {&TeahouseTheme, &BlossomTheme, &HarbourTheme, &FestivalTheme}) RegisterBackdrop(theme);
}
