/*
 * Lays the foundation of the main scene that the features build on. The constructor creates the
 * managers, the camera and the canvas with its layers, and keeps pointers to those that features
 * ask for later. Compose records which elements belong to which screen type in UIScreens. Finish
 * must be the last call, since it fixes the runtime's place at the end of the scene.
 */
#include "content/core/MainScene.h"

#include "content/kit/ui/Pictures.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Canvas.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/level/ABManager.h"
#include "game/core/level/LevelAssets.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelFinish.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/Eye.h"

namespace {

// Collects the starter items from the loaded assets, so ItemAssets::Load must have run before the
// scene is built.
void SetUpDatabase(Database& database) {
    for (Inventory::Item* item : ItemAssets::All()) {
        if (item->isStarter) database.starterPack.items.push_back(item);
    }
}

void SetUpEnvironment(Environment& environment) {
    environment.gridScale = {100, 100};
    environment.fogPosition = 110;
    environment.fogLenght = 260;
}

void SetUpEye(Eye& eye) {
    Node& node = eye.Self();
    node.Add<Camera>().role = Camera::Role::Main;
    node.Add<AudioListener>();
    // A child of the eye, so this second camera moves and turns with the main one. The two
    // positions below follow it in the same way.
    eye.snapshotCamera = node.AddChild("SnapshotCamera").Add<Camera>();
    // At an order table these lie over the customer's head and over the near edge of the counter.
    eye.roadmapPosition = node.AddChild("RoadmapPosition", {0, 3.1, 10});
    eye.startButtonPosition = node.AddChild("StartButtonPosition", {0, -3.38, 10});
}

// Makes every loaded level available to the runtime under its name. Levels loaded later would not
// be listed.
void SetUpRuntime(Runtime& runtime) {
    for (LevelData* level : LevelAssets::All()) runtime.resourcesLocations.push_back({level->name, level});
    runtime.Self().AddChild("LevelFinish").Add<LevelFinish>();
}

}  // namespace

// Nodes are added in this order, and features add theirs behind them.
MainScene::MainScene(Node& root) : root(root) {
    AddManager<PlayerData>("PlayerData");
    AddManager<ABManager>("ABManager");
    SetUpDatabase(AddManager<Database>("Database"));
    SetUpEnvironment(AddManager<Environment>("Environment"));
    camera = &AddNode("Eye");
    SetUpEye(camera->Add<Eye>());
    cycle = &AddManager<GameCycle>("GameCycle");
    // This LevelFinish belongs to the cycle; SetUpRuntime makes a separate one under the runtime.
    cycle->Self().AddChild("LevelFinish").Add<LevelFinish>();
    runtime = &AddManager<Runtime>("Runtime");
    SetUpRuntime(*runtime);
    AddCanvas();
}

void MainScene::AddCanvas() {
    Canvas& canvas = Canvas::Create(root, "Canvas");
    screens = &canvas.Self().Add<UIScreens>();
    screens->canvas = canvas;
    // Added before the layers, so it lies behind them and gets the touches they leave.
    Ui::HitArea(canvas, "InputHandler").Add<InputHandler>();
    for (int layer = 0; layer < int(UiLayer::Count); ++layer) {
        // Layer() uses the enum value as an index into this list, so the layers must be created in
        // enum order with none left out. Play is at 0 and System at 7.
        layers.push_back(&Ui::Group(canvas, std::string(EnumName(UiLayer(layer)))));
    }
}

// Keeps one composition for each screen type. The first element of a type creates the entry and
// later ones are appended to it, so the order of calls is the order of showing. An empty list
// changes nothing, and a type given twice would add the element twice.
void MainScene::Compose(IScreenElement& element, std::initializer_list<TypeScreen> shownIn) {
    auto& compositions = screens->compositions;
    for (const TypeScreen type : shownIn) {
        auto composition = std::ranges::find(compositions, type, &UIScreens::CompositionScreen::type);
        // Inserting may move the list's storage, so the iterator is taken anew from the result.
        if (composition == compositions.end()) composition = compositions.insert(composition, {type, {}});
        composition->elements.push_back(element);
    }
}

void MainScene::Finish() {
    // A node added to the root after this would come behind the runtime and break the order it
    // depends on.
    runtime->Self().SetAsLastSibling();
}
