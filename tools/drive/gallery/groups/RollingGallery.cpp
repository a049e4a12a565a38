/*
 * Shows the rolling game in three parts: sheets built in code, models from templates, and a whole
 * order filmed while a player plays it. The order starts a game of its own, while the sheets and
 * models are added without one.
 */
#include "content/rolling/sheets/Sheets.h"
#include "drive/GameProbe.h"
#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "engine/Core.h"
#include "game/core/data/EnumNames.h"
#include "game/core/level/LevelAssets.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"

namespace {

/// A strip of the hardest track, played well from the first sheet to the served dish.
void AddPlayedOrder(Gallery& gallery) {
    Driver& driver = gallery.NewGame();
    for (LevelData* level : LevelAssets::All()) {
        // Loaded before the player starts; should no level have this name, the game keeps the one
        // it began with.
        if (level->name == "roll_emperor") Runtime::Instance().LoadDetachedLevel(level);
    }
    Player player(driver, Style::Good);
    // Plays through the opening until a phase is on, so that the strip starts with the cooking.
    player.PlayUntil([] { return GameProbe::Phase().has_value(); });
    // Between frames the callback lets the player go on playing for the given seconds, where a
    // plain wait would leave the order unplayed.
    gallery.AddStrip("order", 24, 44, [&](float seconds) {
        const double end = Time::RealNow() + seconds;
        player.PlayUntil([end] { return Time::RealNow() >= end; });
    });
}

const GalleryGroup rolling("rolling", [](Gallery& gallery) {
    gallery.BeginSheet("sheets");
    for (const IngredientTypes type : Sheets::Kinds()) {
        const auto sheet = Node::CreateTemplate("Sheet");
        Sheets::Build(*sheet, type, 6, false);
        gallery.AddModel(std::string(EnumName(type)), *sheet, {{.yaw = -15, .pitch = 55}});
    }

    gallery.BeginSheet("models");
    gallery.AddTemplates("Rolling/Fillings/", {{.yaw = -65, .pitch = 15}});
    for (const std::string prop : {"Pins", "Saw", "Gate", "Pendulum", "Warning"}) {
        gallery.AddModel(prop, Resources::Template("Rolling/Props/" + prop));
    }
    gallery.AddModel("Cockroach", Resources::Template("Rolling/Cockroach"), {{.yaw = -140, .pitch = 35}});
    gallery.AddTemplates("Rolling/Dish");
    gallery.AddTemplates("Knives/K_", {{.yaw = -70, .pitch = 15}});

    AddPlayedOrder(gallery);
});

}  // namespace
