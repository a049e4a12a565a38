/*
 * Photographs the room in each of its looks, without the interface. For each look it lays a short
 * counter far from the game's own level, then moves the game's camera through a fixed list of
 * shots, so that the same views can be compared. All the looks are laid on the same rows, each
 * after the last one is cleared.
 */
#include "drive/gallery/Gallery.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/EnvironmentData.h"
#include "game/core/world/Eye.h"

namespace {

/// Far from where the game has laid its own level.
constexpr int FirstRow = 50;
// The kitchen cells between the two order cells at the ends of the counter.
constexpr int KitchenCells = 3;

struct Shot {
    const char* label;
    /// From the middle of the first order table.
    Vec3 position;
    // In degrees, pitch before yaw: {22, -90, 0} looks down by 22 and is turned by -90.
    Vec3 euler;
    float fieldOfView;
};

/// Much as the start screen, the reactions and the mini-games see the room.
constexpr Shot Shots[] = {
    {"order", {34, 22, 0}, {22, -90, 0}, 45},    {"reaction", {35, 22, 0}, {18, -90, 0}, 56},
    {"cell 1", {28, 24, 100}, {33, -90, 0}, 45}, {"cell 2", {28, 6, 200}, {10, -90, 0}, 45},
    {"cell 3", {24, 20, 300}, {38, -90, 0}, 50}, {"along", {10, 12, 60}, {26, -32, 0}, 57},
};

// Lays the table and the wall at the current row, then moves on by one, so that the next cell does
// not land on the same row.
void LayOrderCell(Environment& environment, const EnvironmentData& backdrop) {
    environment.CreatePart({Environment::TableLane, 0, environment.CurrentPosition}, backdrop.orderTableSoft.Load());
    environment.CreatePart({Environment::WallLane, 0, environment.CurrentPosition}, backdrop.orderWallSoft.Load());
    environment.MoveNext(1);
}

void LayCounter(EnvironmentData& backdrop) {
    Environment& environment = Environment::Instance();
    environment.MoveNext(1);
    environment.Clear();
    // Set after the clearing and before anything is laid, since the parts take their row from it.
    // The counter then fills rows 50 to 54: order, three kitchen cells, order.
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
    // Otherwise the start screen's elements would cover the room in the frames.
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
            // The step lets the game draw from the new camera position; without it the frame would
            // still show the former view.
            game.Step();
            gallery.AddFrame(fmt::format("{} {}", name, shot.label));
        }
    }
});

}  // namespace
