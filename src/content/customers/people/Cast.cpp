/*
 * Keeps every character as a constant row (name, girl flag, look) in one of three tables, and
 * hands the tables out as spans. Headwear and trimmings are lambdas without captures, not finished
 * shapes, so the rows can be compile-time constants and no geometry is built until such a lambda
 * is called. Inside a lambda, parts are joined with `+`. `Regulars`, `Guests` and `Cooks` each
 * expose one table, and `Named` searches the three spans in that order, so a new row can be found
 * by name without further registration.
 */
#include "content/customers/people/Cast.h"

#include <stdexcept>
#include <string>

#include "content/customers/people/Anatomy.h"
#include "content/customers/people/Hair.h"
#include "content/customers/people/Hats.h"
#include "content/customers/people/Trimmings.h"

using namespace Hats;
using namespace Palette;
using namespace Trimmings;
using Sleeves = Look::Sleeves;
using Legwear = Look::Legwear;

namespace Cast {
namespace {

// Stand in for the bare `isGirl` value in the second place of a row, where a plain true or false
// would not say what it means.
constexpr bool Girl = true, Boy = false;
// Colours used more than once, kept here so that the uses match: Lilac makes the top and bottom of
// Ume's robe, Leather both Dusty's trousers and the crown colour passed to her hat, and Denim is
// shared by several characters.
constexpr Color Denim = Color::Hex(0x4469A8), Lilac = Color::Hex(0xB48BE0), Leather = Color::Hex(0xB5733D);

// The oval is raised to its height while still flat, and only then given to `OnChest`. Moving it
// afterwards would shift the fitted result instead of fitting it at that height.
Shape BellyPatch(Color color) {
    return Anatomy::OnChest(Anatomy::Patch(Shapes::Oval(2.3f, 3.2f), color).Move(0, 12.8f, 0));
}

// A tube of one thickness through four points. It starts behind the hips at height 9.5, dips to 9
// as it leaves the body, then swings out to one side and curls up to 16. Negative z is behind the
// figure, so the tail stays clear of the legs. The colour is a parameter because it has to match
// the costume.
Shape CatTail(Color fur) {
    return Shapes::Tube({{0, 9.5, -2.5}, {1.5, 9, -5}, {4.5, 12, -5.5}, {5, 16, -4.5}}, 0.8f).Paint(fur, Gloss::Cloth);
}

// Designated initialisers must follow the order in which `Look` declares its fields, so a new
// field goes into its proper place in a row, not at the end. A field left out keeps the default of
// `Look`. Names must be unique across all three tables, since `Named` returns the first match and
// a second bearer of the name could never be found that way. Where the legwear is a robe, top and
// bottom carry the same colour, so that it reads as one garment.
constexpr CastMember RegularCast[] = {
    {"Mika",
     Girl,
     {.top = Yellow,
      .bottom = Indigo,
      .legwear = Legwear::Skirt,
      .shoes = Red,
      .headwear = [] { return Hair::TwinBuns(Hair::Chestnut, Red); },
      .trimmings = [] { return Collar(White); }}},
    {"Kenji",
     Boy,
     {.top = Red,
      .bottom = Denim,
      .shoes = White,
      .headwear = [] { return Hair::Spiky(Hair::Raven); },
      .trimmings = [] { return Hood(Red.Darker(0.1f)); }}},
    {"Ume",
     Girl,
     {.skin = Skin::Fair,
      .top = Lilac,
      .sleeves = Sleeves::Wide,
      .bottom = Lilac,
      .legwear = Legwear::Robe,
      .headwear = [] { return Hair::Bun(Hair::Silver) + Spectacles(Purple); },
      .trimmings = [] { return KimonoFront(White, Gold); }}},
    {"Zuri",
     Girl,
     {.skin = Skin::Deep,
      .top = Orange,
      .sleeves = Sleeves::Short,
      .bottom = Teal,
      .shoes = White,
      .headwear = [] { return Hair::Curls(Hair::Raven) + Flower(Pink, 1.6f).Turn(-20, 30, 0).Move(3.7f, 4.2f, 3.3f); },
      .trimmings = [] { return Neckband(Yellow) + Necklace(White); }}},
    {"Taro",
     Boy,
     {.skin = Skin::Tan,
      .top = Sky,
      .sleeves = Sleeves::Wide,
      .bottom = Sky,
      .legwear = Legwear::Robe,
      .girth = 1.3f,
      .headwear = [] { return Hair::Topknot(Hair::Raven); },
      .trimmings = [] { return KimonoFront(Indigo, Indigo); }}},
    {"Hana",
     Girl,
     {.skin = Skin::Fair,
      .top = White,
      .sleeves = Sleeves::Short,
      .bottom = Indigo,
      .legwear = Legwear::Skirt,
      .headwear = [] { return Hair::Pigtails(Color::Hex(0xFF86AE), Yellow); },
      .trimmings = [] { return SailorCollar(Indigo, Red); }}},
    {"Sato",
     Boy,
     {.top = Quiet,
      .bottom = Indigo,
      .shoes = Ink,
      .headwear = [] { return Hair::Parted(Hair::Chestnut) + Spectacles(Ink); },
      .trimmings = [] { return ShirtFront(White, Indigo) + Tie(Red); }}},
    {"Colette",
     Girl,
     {.skin = Skin::Fair,
      .top = Green,
      .bottom = Charcoal,
      .legwear = Legwear::Skirt,
      .shoes = Red,
      .headwear = [] { return Hair::Bob(Hair::Copper) + Beret(Indigo); },
      .trimmings = [] { return Scarf(Yellow); }}},
    {"Bruno",
     Boy,
     {.skin = Skin::Brown,
      .top = Orange,
      .sleeves = Sleeves::Short,
      .bottom = Denim,
      .sleeveColor = White,
      .girth = 1.15f,
      .headwear = [] { return Hair::Cropped(Hair::Raven) + Hair::Beard(Hair::Raven) + HardHat(Yellow); },
      .trimmings = [] { return Neckband(White) + Braces(Cream) + Belt(Cream, 13); }}},
    {"Goro",
     Boy,
     {.top = Color::Hex(0xB8563F),
      .bottom = Brown,
      .shoes = Ink,
      .girth = 1.1f,
      .headwear = [] { return Hair::Tufts(Hair::Silver) + Hair::Moustache(White); },
      .trimmings = [] { return ShirtFront(Cream, Brown) + BowTie(Green); }}},
    {"Dusty",
     Girl,
     {.skin = Skin::Tan,
      .top = Denim,
      .bottom = Leather,
      .shoes = Brown,
      .headwear = [] { return Hair::Flowing(Hair::Blond) + CowboyHat(Leather, Brown); },
      .trimmings = [] { return Neckerchief(Red) + Belt(Brown); }}},
    {"Riko",
     Boy,
     {.skin = Skin::Brown,
      .top = Purple,
      .sleeves = Sleeves::Short,
      .bottom = Charcoal,
      .legwear = Legwear::Shorts,
      .shoes = Yellow,
      .headwear = [] { return Hair::Cropped(Hair::Chestnut) + BaseballCap(Green, Yellow); },
      .trimmings = [] { return Neckband(Yellow) + StarBadge(Yellow); }}},
    {"Nina",
     Girl,
     {.skin = Skin::Tan,
      .top = Pink,
      .bottom = Denim,
      .legwear = Legwear::Shorts,
      .shoes = White,
      .headwear = [] { return Hair::Bob(Color::Hex(0x4A55B8)) + Headphones(Yellow); },
      .trimmings = [] { return Hood(White); }}},
    {"Spike",
     Boy,
     {.skin = Skin::Fair,
      .top = Charcoal,
      .sleeves = Sleeves::Short,
      .bottom = Red,
      .shoes = Ink,
      .headwear = [] { return Hair::Crest(Color::Hex(0xF0459A)); },
      .trimmings = [] { return ShirtFront(Avocado, Indigo) + Necklace(Steel); }}},
};

// Under the helmet, the caps and the beanie the hair is `Hair::Cropped`, which lies close to the
// head; a fuller style could poke through. Parts may be repeated with other arguments, as with the
// Fireman's two belts, and parts made for one character, such as Kitty's belly patch and tail, are
// joined in the same way.
constexpr CastMember GuestCast[] = {
    {"Kitty",
     Girl,
     {.skin = Skin::Fair,
      .top = Orange,
      .bottom = Orange,
      .shoes = Cream,
      .gloves = Cream,
      .headwear = [] { return CatHood(Orange); },
      .trimmings = [] { return BellyPatch(Cream) + CatTail(Orange) + BowTie(Red); }}},
    {"Rocker",
     Boy,
     {.skin = Skin::Tan,
      .top = Charcoal,
      .bottom = Denim,
      .shoes = Ink,
      .headwear = [] { return Hair::Quiff(Hair::Chestnut); },
      .trimmings = [] { return ShirtFront(White, Red) + Necklace(Gold); }}},
    {"Mime",
     Boy,
     {.skin = Color::Hex(0xFFF4EE),
      .top = White,
      .bottom = Charcoal,
      .shoes = Ink,
      .stripes = Charcoal,
      .gloves = White,
      .headwear = [] { return Hair::Cropped(Hair::Raven) + Beret(Red); },
      .trimmings = [] { return Neckerchief(Red); }}},
    {"Fireman",
     Boy,
     {.skin = Skin::Tan,
      .top = Color::Hex(0xD9472F),
      .bottom = Charcoal,
      .shoes = Ink,
      .gloves = Yellow,
      .girth = 1.1f,
      .headwear = [] { return Hair::Cropped(Hair::Copper) + Hair::Moustache(Hair::Copper) + FireHelmet(); },
      .trimmings = [] { return Collar(Charcoal) + Belt(Yellow, 14.4f, 1.1f) + Belt(Yellow, 10); }}},
    {"Policeman",
     Boy,
     {.skin = Skin::Brown,
      .top = Blue,
      .bottom = Indigo,
      .shoes = Ink,
      .girth = 1.12f,
      .headwear = [] { return Hair::Cropped(Hair::Raven) + Hair::Moustache(Hair::Raven) + PeakedCap(Indigo, Sky); },
      .trimmings = [] { return Collar(Sky) + Tie(Indigo) + StarBadge(Gold) + Belt(Ink); }}},
    {"Alchemist",
     Boy,
     {.top = Purple,
      .sleeves = Sleeves::Wide,
      .bottom = Purple,
      .legwear = Legwear::Robe,
      .headwear =
          [] { return Hair::Tufts(White) + Hair::Beard(White, 2.6f) + Hair::Moustache(White) + WizardHat(Purple); },
      .trimmings = [] { return KimonoFront(Gold, Indigo); }}},
    {"Starlet",
     Girl,
     {.skin = Skin::Tan,
      .top = Color::Hex(0xFF6F91),
      .sleeves = Sleeves::Short,
      .bottom = White,
      .legwear = Legwear::Skirt,
      .shoes = Pink,
      .stripes = White,
      .headwear = [] { return Hair::Flowing(Hair::Chestnut) + SunHat(Color::Hex(0xFFE09A), Pink); },
      .trimmings = [] { return Neckband(White) + Necklace(Gold); }}},
    {"Thief",
     Boy,
     {.top = Steel,
      .bottom = Charcoal,
      .shoes = Ink,
      .stripes = Indigo,
      .gloves = Charcoal,
      .headwear = [] { return Hair::Cropped(Hair::Chestnut) + Beanie(Charcoal, Indigo) + BanditMask(); },
      .trimmings = [] { return Neckband(Charcoal); }}},
    {"Sailor",
     Boy,
     {.top = White,
      .sleeves = Sleeves::Short,
      .bottom = Blue,
      .shoes = Ink,
      .girth = 1.08f,
      .headwear = [] { return Hair::Cropped(Hair::Copper) + Hair::Beard(Hair::Copper) + SailorCap(); },
      .trimmings = [] { return SailorCollar(Blue, Red); }}},
};

// These names are looked up as text, as in `Cast::Named("Chef")`. Renaming a row therefore still
// compiles, and shows up only as an exception when the old name is asked for. `Mirrored` turns the
// Chef's one set of buttons into two, one on each side.
constexpr CastMember CookCast[] = {
    {"Chef",
     Boy,
     {.top = White,
      .bottom = Charcoal,
      .shoes = Ink,
      .girth = 1.22f,
      .headwear = [] { return Hair::Cropped(Hair::Chestnut) + Hair::Moustache(Hair::Chestnut) + ChefHat(); },
      .trimmings = [] { return Neckerchief(Red) + Buttons(Ink, 1.7f).Mirrored(); }}},
    {"SushiCook",
     Boy,
     {.skin = Skin::Tan,
      .top = White,
      .sleeves = Sleeves::Short,
      .bottom = Indigo,
      .headwear = [] { return Hair::Spiky(Hair::Raven) + Headband(White, Red); },
      .trimmings = [] { return KimonoFront(Indigo, Indigo); }}},
    {"Apprentice",
     Girl,
     {.skin = Skin::Brown,
      .top = White,
      .sleeves = Sleeves::Short,
      .bottom = Teal,
      .headwear = [] { return Hair::Bun(Hair::Raven) + Headband(Red, White); },
      .trimmings = [] { return Neckband(White) + Apron(Red); }}},
};

}  // namespace

// The span takes its length from the array, so adding a row needs no other change here. It refers
// to static storage: nothing is copied, and the span and references to its members stay valid for
// the whole run.
std::span<const CastMember> Regulars() {
    return RegularCast;
}

// Members come in table order. Code that keeps an index into the span would mean another guest
// once a row is inserted before it; a name survives that.
std::span<const CastMember> Guests() {
    return GuestCast;
}

std::span<const CastMember> Cooks() {
    return CookCast;
}

// A plain linear search with an exact, case-sensitive comparison. `Named("Chef")` passes the 14
// regulars and 9 guests and stops at the first cook, while "chef" or an empty name matches nobody
// and throws. The result refers to the table row itself, so it may be kept, and there is no null
// to check for.
const CastMember& Named(std::string_view name) {
    // Copying `group` copies only a pointer and a length, not the members, so the reference
    // returned from the inner loop points into the table and not into a local.
    for (const auto group : {Regulars(), Guests(), Cooks()}) {
        for (const CastMember& member : group) {
            if (member.name == name) return member;
        }
    }
    // The view is made into a string first because a literal and a `string_view` cannot be joined
    // directly.
    throw std::out_of_range("Nobody in the cast is called " + std::string(name));
}

}  // namespace Cast
