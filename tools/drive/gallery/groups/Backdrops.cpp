#include "drive/gallery/Gallery.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/EnvironmentData.h"
#include "game/core/world/Eye.h"

namespace {

/// Far from where the game has laid its own level.
constexpr int FirstRow = 50;
constexpr int KitchenCells = 3;

struct Shot {
    const char* label;
    /// From the middle of the first order table.
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
};

constexpr Shot Shots[] = {
    {"order", {34, 22, 0}, {22, -90, 0}, 45},    {"cell 1", {24, 18, 100}, {22, -90, 0}, 60},
    {"cell 2", {24, 18, 200}, {22, -90, 0}, 60}, {"cell 3", {20, 24, 300}, {42, -90, 0}, 60},
    {"along", {3, 11, 40}, {22, -8, 0}, 65},     {"wide", {70, 40, 260}, {14, -50, 0}, 70},
};

void LayOrderCell(Environment& environment, const EnvironmentData& backdrop) {
    environment.CreatePart({Environment::TableLane, 0, environment.CurrentPosition}, backdrop.orderTableSoft.Load());
    environment.CreatePart({Environment::WallLane, 0, environment.CurrentPosition}, backdrop.orderWallSoft.Load());
    environment.MoveNext(1);
}

void LayCounter(EnvironmentData& backdrop) {
    Environment& environment = Environment::Instance();
    environment.MoveNext(1);
    environment.Clear();
    environment.CurrentPosition = FirstRow;
    environment.DoColorB(backdrop.colorB, 0);
    LayOrderCell(environment, backdrop);
    for (int cell = 0; cell < KitchenCells; ++cell) {
        environment.CreateKitchenCell(backdrop);
        environment.MoveNext(1);
    }
    LayOrderCell(environment, backdrop);
}

const GalleryGroup group("backdrops", [](Gallery& gallery) {
    Driver& game = gallery.NewGame();
    UIScreens::Instance().HideShownElements(true);
    for (const std::string name : {"Teahouse", "Blossom", "Harbour", "Festival"}) {
        gallery.BeginSheet(name);
        LayCounter(*Resources::Load<EnvironmentData>(EnvironmentData::Folder + name));
        for (const Shot& shot : Shots) {
            Eye& eye = Eye::Instance();
            eye.Self()
                .SetPosition(Environment::Instance().GetPosition({0, 0, FirstRow}) + shot.position)
                .SetEuler(shot.euler);
            eye.MainCamera().fieldOfView = shot.fieldOfView;
            game.Step();
            gallery.AddFrame(fmt::format("{} {}", name, shot.label));
        }
    }
});

}  // namespace
