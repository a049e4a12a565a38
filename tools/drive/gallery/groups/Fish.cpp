/*
 * Shows the fish content in two groups. One plays two fish levels in new games and samples frames
 * as they run; the other lays out the models of fish, knives and servings from their templates,
 * without playing.
 */
#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelAssets.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"

namespace {

/// Plays a level well, and puts a frame of its phases on a sheet every so many steps.
void AddPlay(Gallery& gallery, const std::string& levelName, int stepsApart) {
    Driver& driver = gallery.NewGame();
    Database::Instance().Grant(Database::Instance().GetItemByName("M_Cleaning"));
    for (LevelData* level : LevelAssets::All()) {
        // The level is loaded into the new game just started, so `NewGame` has to come first.
        if (level->name == levelName) Runtime::Instance().LoadDetachedLevel(level);
    }
    gallery.BeginSheet(levelName, 8, 250);
    int steps = 0;
    Player(driver, Style::Good).PlayUntil([&] {
        // Before the first phase `steps` is 0 and play goes on. Once some steps are counted, the
        // first moment without a running phase ends it.
        if (!GameCycle::Instance().RunningPhase()) return steps > 0;
        // Counts only while a phase runs, so the labels give time in phases, not since the game
        // began. With 75 steps apart, the first frame comes at the 75th.
        if (++steps % stepsApart == 0) gallery.AddFrame(fmt::format("{:.1f} s", steps * Time::StepSeconds));
        return false;
    });
}

const GalleryGroup play("fish-play", [](Gallery& gallery) {
    AddPlay(gallery, "sashimi_first_cut", 75);
    AddPlay(gallery, "nigiri_mint_stripe", 60);
});

const GalleryGroup fish("fish", [](Gallery& gallery) {
    gallery.BeginSheet("whole", 4, 400);
    for (const std::string& path : Resources::Paths("Fish/Whole/")) {
        const Node& model = Resources::Template(path);
        // Shows only the last child of the template's first child, so each template here must have
        // both.
        gallery.AddModel(model.name, *model.Child(0).Children().back(), {{.yaw = -80, .pitch = 5}});
    }
    gallery.AddTemplates("Fish/Mechanic", {{.yaw = 0, .pitch = 5}});
    gallery.AddTemplates("Fish/NigiriPhase", {{.yaw = -56}});

    gallery.BeginSheet("knives");
    // Each use has its own folder, and the listed order is the order on the sheet.
    for (const char* use : {"Knives/Scrape/", "Knives/Fillet/", "Knives/Slice/"})
        gallery.AddTemplates(use, {{.yaw = -70}});

    gallery.BeginSheet("nigiri");
    gallery.AddTemplates("Fish/Served/", {{.yaw = -70}});
});

}  // namespace
