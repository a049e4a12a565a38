/*
 * Models the three league cups, renders them to pictures and places those pictures in the
 * interface. A league's number picks its row in one table, and that row's name makes up the
 * template path, the picture's key and the string key. RegisterTemplates has to run before
 * AddPicture, because the picture is rendered from the cup's template.
 */
#include "content/progression/league/Cups.h"

#include "content/kit/Models.h"
#include "content/kit/ui/Ui.h"
#include "engine/render/Icon.h"
#include "engine/ui/RectMask.h"

using namespace Shapes;

namespace {

struct Metal {
    const char* name;
    Color color;
    Color emblem;
};

// The order is the league's number, 0 for bronze to 2 for gold, and other code counts on it. The
// names are part of resource paths and string keys: row 1 gives "League/Cup/silver" and
// "league_silver".
constexpr Metal Metals[Cups::Count] = {
    {"bronze", Color::Hex(0xDB8348), Palette::Cream},
    {"silver", Color::Hex(0xBDD2EA), Palette::Blue},
    {"gold", Color::Hex(0xFFC42E), Palette::LanternRed},
};

// `league` has to lie within 0 and Count - 1, as it indexes the table directly.
std::string PathOf(int league) {
    return fmt::format("League/Cup/{}", Metals[league].name);
}

Shape Trophy(Color metal, Color emblem) {
    // The outline runs up the outside to the rim at height 7, then back down the inside to the
    // axis at 4.4, which makes the bowl hollow with a real wall.
    const Shape bowl = Lathe(Smooth({{0, 1},
                                     {1.5, 1.05},
                                     {1.2, 1.5},
                                     {0.5, 2},
                                     {0.5, 2.7},
                                     {1.7, 3.6},
                                     {2.4, 5.2},
                                     {2.5, 7},
                                     {2.2, 7},
                                     {1.9, 5.4},
                                     {0, 4.4}}),
                             28);
    const Shape rims = Torus(2.45f, 0.26f, 28).Move(0, 7, 0) + Torus(0.6f, 0.25f).Move(0, 2.4f, 0);
    // One handle is drawn on the positive x side and mirrored for the other.
    const Shape handles =
        Tube({{2.3, 6.3, 0}, {3.5, 6.5, 0}, {3.8, 5.3, 0}, {3, 4.2, 0}, {1.8, 3.9, 0}}, {0.32f, 0.24f}, 10, 5)
            .Mirrored();
    // The base is 3.6 deep, so its front is at z = -1.8. Centred there, the 0.2 thick plaque
    // stands out by 0.1.
    const Shape plaque = Box({2.2, 0.6, 0.2}, 0.09f).Move(0, 0.55f, -1.8f);
    const Shape base = Box({4, 1.15, 3.6}, 0.25f, 3).Move(0, 0.55f, 0).Paint(Palette::DarkWood, Gloss::Ceramic);
    const Shape star =
        Extrude(RoundedLoop(Star(5, 1.15f, 0.58f), 0.14f), 0.5f, 0.15f).Turn(-12, 0, 0).Move(0, 5.4f, -2.4f);
    // The metal parts are joined first and painted together. The base and the star get their own
    // paint before they are added, so the metal does not cover them.
    return (bowl + rims + handles + plaque).Paint(metal, Gloss::Metal) + base + star.Paint(emblem, Gloss::Ceramic);
}

SpritePtr PictureOf(int league) {
    const std::string path = PathOf(league);
    // Kept under a key of its own, so places that show the same cup ask for the same picture. The
    // lambda holds references to locals, so it has to run within this call.
    return Resources::Shared(path + "/picture", [&] {
        const IconStyle style{.width = 420, .height = 420, .pitch = 12, .yaw = 0, .margin = 0.02f};
        return Sprite::FromTexture(Icon::Of(path, style));
    });
}

}  // namespace

void Cups::RegisterTemplates() {
    for (int league = 0; league < Count; ++league) {
        // `league` is captured by value, since the builder runs after the loop has ended.
        Resources::RegisterTemplate(PathOf(league), [league](Node& root) {
            SetModel(root, [league] { return Trophy(Metals[league].color, Metals[league].emblem); });
        });
    }
}

std::string Cups::NameKey(int league) {
    return fmt::format("league_{}", Metals[league].name);
}

RectTransform& Cups::AddPicture(Node& parent, int league) {
    // The mask and the glint are sized from the parent's width at this moment, so the parent needs
    // its final size first. For a width of 170 the mask is 102 wide and sits 34 above the centre.
    const float side = RectTransform::Of(parent).Size().x;
    Ui::Picture(parent, Ui::Fill(), PictureOf(league));
    Node& bowl = Ui::Group(parent, "Bowl", Ui::At({0, 0.2f * side}, 0.6f * side));
    // Clips the glint to the area of the bowl as it is swept across.
    bowl.Add<RectMask>();
    UiImage& glint = Ui::Picture(bowl, Ui::Sized(0.34f * side), "sparkle");
    glint.Self().SetActive(false);
    return glint.Box();
}
