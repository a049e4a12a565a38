/*
 * Lays the toppings out on three sheets, jars, pieces and plates, each with its own angle: the
 * pieces have the steepest pitch at 65 degrees, the jars the flattest at 18.
 */
#include "drive/gallery/Gallery.h"
#include "engine/scene/Resources.h"

namespace {

const GalleryGroup toppings("toppings", [](Gallery& gallery) {
    gallery.BeginSheet("jars", 8, 220);
    for (const char* kind : {"Toppings/Models/D_", "Toppings/Spices/", "Toppings/Models/S_"}) {
        gallery.AddTemplates(kind, {{.yaw = -12, .pitch = 18}});
    }
    gallery.BeginSheet("pieces", 15, 130);
    gallery.AddTemplates("Toppings/Pieces/", {{.yaw = 0, .pitch = 65}});
    gallery.BeginSheet("plates");
    for (const char* kind : {"Toppings/Models/P_", "Toppings/Dishes/"})
        gallery.AddTemplates(kind, {{.yaw = -90, .pitch = 50}});
});

}  // namespace
