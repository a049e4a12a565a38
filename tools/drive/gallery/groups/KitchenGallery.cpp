/*
 * Fills two sheets with kitchen templates: foods with no angle given, then tools, where everything
 * but the salad knives shares one view from the cook's side.
 */
#include "drive/gallery/Gallery.h"

namespace {

const GalleryGroup kitchen("kitchen", [](Gallery& gallery) {
    gallery.BeginSheet("foods");
    gallery.AddTemplates("Kitchen/Items/");
    gallery.BeginSheet("tools");
    constexpr ViewAngle FromTheCook{.yaw = -70, .pitch = 30};
    for (const char* prefix :
         {"Kitchen/Dishes/", "Kitchen/Press", "Kitchen/Kettle", "Kitchen/Desk", "Kitchen/Graters/"}) {
        gallery.AddTemplates(prefix, {FromTheCook});
    }
    gallery.AddTemplates("Knives/Salad/");
});

}  // namespace
