#include "content/progression/league/LeagueBackdrop.h"

#include "content/kit/Palette.h"
#include "content/progression/FestiveBackdrop.h"

using namespace Ui;

namespace {

constexpr Color Top = Tone::Teal.lip, Bottom = Palette::Wall;

/// Keeps a solid picture as far faded in as the see-through one over it, counted to the alpha at which that rests.
class RestsSolid : public Component {
public:
    Ref<UiImage> solid, over;
    float restingAlpha = 1;

private:
    void OnLateUpdate() override { solid->SetAlpha(over->Alpha() / restingAlpha); }
};

}  // namespace

UiImage& LeagueBackdrop(AnyNode parent, float restingAlpha) {
    UiImage& solid = Backdrop(parent, Top, Bottom);
    UiImage& over = FestiveBackdrop(parent, Top, Bottom);
    auto& keeper = solid.Self().Add<RestsSolid>();
    keeper.solid = solid;
    keeper.over = over;
    keeper.restingAlpha = restingAlpha;
    Picture(FestiveDressing(over), At(Anchor::Top, {0, -85}, {1080, 170}), "progression/bunting");
    return over;
}
