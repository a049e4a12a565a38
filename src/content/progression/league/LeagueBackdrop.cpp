/*
 * Stacks a plain wall and a festive wall in the same two colours, links the lower one's fade to
 * the upper one's, and hangs bunting along the top edge.
 */
#include "content/progression/league/LeagueBackdrop.h"

#include "content/kit/Palette.h"
#include "content/progression/FestiveBackdrop.h"

using namespace Ui;

namespace {

constexpr Color Top = Tone::Teal.lip, Bottom = Palette::Wall;

}  // namespace

UiImage& LeagueBackdrop(AnyNode parent, float restingAlpha) {
    Node& solid = Group(parent, "Solid");
    Backdrop(solid, Top, Bottom);
    UiImage& over = FestiveBackdrop(parent, Top, Bottom);
    FadeWith(solid, over, restingAlpha);
    Picture(FestiveDressing(over), At(Anchor::Top, {0, -85}, {1080, 170}), "progression/bunting");
    return over;
}
