/*
 * Sets up the restaurant's stars: the templates for a star, its burst and the award, the plate
 * that holds the stars, the collector, and the widget with its bar and tutorial. AddVipPanel gives
 * the plate an empty row and the name of the star template, so RegisterStarTemplates must run
 * before stars are made from it. AddStars uses the same plate at half size beside the bar.
 */
#include "content/progression/stars/StarsContent.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/progression/Treasures.h"
#include "engine/animation/Animator.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/progression/stars/StarCollector.h"
#include "game/progression/stars/StarsVipPanel.h"
#include "game/progression/stars/VipPanelStar.h"
#include "game/progression/stars/WidgetStarsProgress.h"

using namespace Ui;

namespace {

constexpr Vec2 PlateSize{520, 200};

void BuildStar(Node& root) {
    auto& star = Put(root, Sized(132)).Add<VipPanelStar>();
    star._openStarSprite = IconSprite("star");
    star._closeStarSprite = IconSprite("star_empty");
    star._starImage = Picture(root, Fill(), star._closeStarSprite);
    star._fxPrefab = "Stars/Burst";

    Node& falling = Picture(root, Fill(), "star").Self();
    // The star shrinks from 5 times its size to 0.85 in 0.3 s while turning from 140 degrees to
    // upright, then springs back to 1 by 0.5 s.
    Animator::AddTo(falling, AnimationClip("Stamp", 0.5f)
                                 .Grow("", {{0, 5}, {0.3, 0.85, Ease::InQuad}, {0.5, 1, Ease::OutBack}})
                                 .Turn("", {{0, {0, 0, 140}}, {0.3, {}}}));
    // Otherwise this full star would cover the empty one from the start.
    falling.SetActive(false);
    star._animateStar = falling;
}

void AddBar(WidgetStarsProgress& widget, Node& parent) {
    // Invisible, but it holds the bar, the gift and the slider, and gives the widget one item to
    // focus on.
    UiImage& frame = Picture(parent, At({115, 0}, {290, 60}), SpritePtr(), Color::Clear);
    widget._focusItem = frame;
    widget._progressFill = Bar(frame, Sized(290, 56), Tone::Gold);
    // Bar returns the fill, so the bar itself is the fill's parent.
    widget._progressTransform = RectTransform::Of(widget._progressFill->Self().Parent());
    widget._progressPresentTransform = Picture(frame, At(Anchor::Right, {0, 6}, 104), "gift").Box();

    // Unseen: it only marks where the diamonds land.
    auto& slider = Group(frame, "Slider").Add<UiSlider>();
    slider.handle = RectTransform::Of(Group(slider, "Handle", At(Anchor::Left, {}, 10)));
    widget._sliderInfo = slider;
}

void AddTutorial(WidgetStarsProgress& widget) {
    Node& tutorial = Group(widget, "Tutorial");
    widget._tutorialObject = tutorial;
    // Added first, so that it lies behind the info.
    widget._tutorialBackground = Shade(tutorial);
    Node& info = Group(tutorial, "Info", At(Anchor::Top, {0, -600}, {860, 300}));
    // On the info alone, so its opacity can change apart from the shade's.
    widget._infoGroup = info.Add<CanvasGroup>();
    Picture(info, At(Anchor::Top, {0, 50}, 120), "upgrade", UiColor::Gold);
    LocalLabel(Panel(info, At({0, -20}, {860, 260})), Fill(44), "stars_tutorial", 54);
}

}  // namespace

void RegisterStarTemplates() {
    Resources::RegisterTemplate("Stars/Star", BuildStar);
    Resources::RegisterTemplate("Stars/Award", [](Node& root) { SetModel(root, Treasures::StarAward); });
    Resources::RegisterTemplate("Stars/Burst", [](Node& root) { Effects::StarBurst(root, 260); });
}

StarsVipPanel& AddVipPanel(AnyNode parent, const Place& place) {
    auto& panel = Group(parent, "VipPanel", place).Add<StarsVipPanel>();
    panel._myshalngEnabled = Sprite::Load("progression/vip-stars");
    panel._myshalngDisabled = Sprite::Load("progression/vip-crown");
    panel._image = Picture(panel, Fill(), panel._myshalngDisabled);
    panel._starPrefab = "Stars/Star";
    panel._starsContainerRect = Row(panel, "Stars", At({0, 0.04f * place.sizeDelta.y}, PlateSize), 12).Box();
    // The row is laid out for a plate 520 wide and then scaled to the real width. A plate 260 wide
    // gives 0.5, so stars of 132 appear as 66. The height is not considered, which is why the
    // proportions matter.
    panel._starsContainerRect->Self().SetLocalScale(place.sizeDelta.x / PlateSize.x);
    return panel;
}

void AddStars(MainScene& scene) {
    auto& collector = scene.AddManager<StarCollector>("StarCollector");
    collector._starLimits = {6, 16, 30};
    collector._present = ItemAssets::Find("M_Star");

    auto& widget =
        scene.AddElement<WidgetStarsProgress>(UiLayer::Rewards, "WidgetStarsProgress", {TypeScreen::ROOM_SCREEN});
    AddTutorial(widget);
    Node& strip = Group(widget, "Strip", At(Anchor::Top, {-20, -270}, {600, 120}));
    AddBar(widget, strip);
    // Half size keeps the proportions. The plate spans x from -290 to -30 and the bar from -30 to
    // 260, so they meet without overlapping; changing one size means moving the other.
    widget._starsPanel = AddVipPanel(strip, At({-160, 0}, PlateSize / 2));
    widget._moneyParticlesPrefab = FlyingIcons::Star;
}
