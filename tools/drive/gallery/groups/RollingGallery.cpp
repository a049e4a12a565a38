#include "content/rolling/sheets/Sheets.h"
#include "drive/gallery/Gallery.h"
#include "engine/Core.h"
#include "game/core/data/EnumNames.h"

namespace {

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
});

}  // namespace
