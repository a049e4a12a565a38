/*
 * Builds what shows over the track during play: one display for ordinary levels, one for bonus
 * levels, a header for the ordinary ones, and two phase widgets that serve both. The screen types
 * given to AddElement tie an element to its kind of level. The two displays get their pause and
 * home buttons from the same helper, and the rest of each function fills the fields that its
 * display or widget drives.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Parts.h"
#include "game/screens/hud/PhaseWidgets.h"
#include "game/screens/hud/ScreenBonusGameplay.h"
#include "game/screens/hud/ScreenGameplay.h"
#include "game/screens/hud/WidgetProgressBar.h"

using namespace Ui;

namespace {

/// The middle of the top row, from the top edge.
constexpr float HeaderY = -96;
// Where the home button comes to rest. Its rail stands at -228 + 125 = -103, nearly level with the
// pause button at -96, and the button hangs 125 below the rail.
constexpr float HomeY = -228;
constexpr float ButtonSide = 124;
constexpr Vec2 TagSize{330, 116};

void AddButtons(GameplayDisplay& display) {
    // The display slides the home button to 125 below its rail, from behind the pause button.
    Node& homeRail = Group(display, "HomeRail", At(Anchor::TopLeft, {96, HomeY + 125}, 0));
    display.homeButton = RoundButton(homeRail, "Home", At(Anchor::Top, {0, -125}, 96), Tone::Blue, "home");
    // Made after the home button, so that it covers the smaller one while they overlap.
    display._pauseButton =
        IconButton(display, "Pause", At(Anchor::TopLeft, {96, HeaderY}, ButtonSide), Tone::Blue, "pause");
    display.emojiPosition = Group(display, "EmojiPosition", At({0, 360}, 0));
}

// Makes string keys that count from 1: "good" with 6 gives "word_good_1" to "word_good_6". The
// counts passed in must match the strings that exist.
std::vector<ScreenGameplay::WordContainer> Words(std::string_view kind, int count) {
    std::vector<ScreenGameplay::WordContainer> words;
    for (int i = 1; i <= count; ++i) words.push_back({fmt::format("word_{}_{}", kind, i)});
    return words;
}

void AddOrdinaryDisplay(MainScene& scene) {
    auto& display = scene.AddElement<ScreenGameplay>(UiLayer::Hud, "ScreenGameplay", {TypeScreen::GAME_HUD});
    AddButtons(display);
    Node& word = Group(display, "Word", At(Anchor::Top, {0, -640}, {800, 200})).SetLocalEuler({0, 0, 5});
    display._wordsRect = word;
    // The group lets the display fade the word as a whole.
    display._wordsGroup = word.Add<CanvasGroup>();
    display.words = LocalTitle(word, Fill(), "word_good_1", 140, UiColor::Gold);
    display.goodWords = Words("good", 6);
    display.badWords = Words("bad", 5);
}

void AddBonusDisplay(MainScene& scene) {
    auto& display =
        scene.AddElement<ScreenBonusGameplay>(UiLayer::Hud, "ScreenBonusGameplay", {TypeScreen::BONUS_GAME_HUD});
    AddButtons(display);
    display.vipGuestLocalization = "header_vip_guest";
    display.bonusLevelLocalization = "header_bonus_level";

    // The rail stands at -96 + 60 = -36 and the tag 60 below it, which brings the tag to the same
    // height as the ordinary header.
    Node& header = Group(display, "Header", At(Anchor::Top, {0, HeaderY + 60}, 0));
    UiText& title = Tag(header, At({0, -60}, {400, TagSize.y}), "", Tone::Purple);
    display.bonusLevelText = RectTransform::Of(title.Self().Parent());
    display.label0 = Localize(title, display.bonusLevelLocalization);

    UiImage& strip = Patch(display, At({0, -440}, {1400, 220}), UiColor::Gold, 8);
    // The purple is inset by 12 at the top and bottom, so the gold beneath shows as two edges.
    Patch(strip, Fill({0, 12}), Tone::Purple.face, 8);
    // The strip starts with no height and so cannot be seen until the display stretches it. Its
    // label is switched off as well and has to be turned on separately.
    strip.Self().SetLocalScale({1, 0, 1});
    display.strip = strip.Box();
    display.label1 = LocalTitle(strip, Sized(900, 180), display.bonusLevelLocalization, 110, UiColor::Gold);
    display.stripBonusLevelText = RectTransform::Of(display.label1);
    display.label1->Self().SetActive(false);
}

void AddHeader(MainScene& scene) {
    auto& header = scene.AddElement<WidgetProgressBar>(UiLayer::Hud, "WidgetProgressBar", {TypeScreen::GAME_HUD});
    // Both tags take this one place, so the widget can swap the level for the guest without moving
    // anything.
    const Place place = At(Anchor::Top, {0, HeaderY}, TagSize);
    UiText& level = Tag(header, place, "");
    header.levelRoot = level.Self().Parent();
    header.levelLabel = Localize(level, "header_level");
    UiText& guest = Tag(header, place, "", Tone::Purple);
    Localize(guest, "header_vip_guest");
    header.vipGuestRoot = guest.Self().Parent();
    Picture(header.vipGuestRoot, At(Anchor::TopLeft, {8, -8}, 80), "crown").Self().SetLocalEuler({0, 0, 24});
}

}  // namespace

void AddGameplayDisplays(MainScene& scene) {
    AddOrdinaryDisplay(scene);
    AddBonusDisplay(scene);
    AddHeader(scene);
    // One list for both widgets keeps them on the same two screens.
    const auto inPlay = {TypeScreen::GAME_HUD, TypeScreen::BONUS_GAME_HUD};
    // The bar is given by name, and RegisterQualityBar must have registered it under exactly this
    // path.
    scene.AddElement<WidgetPhaseProgress>(UiLayer::Hud, "WidgetPhaseProgress", inPlay).progressBarTemplate =
        "Screens/QualityBar";
    scene.AddElement<WidgetPhasesRate>(UiLayer::Hud, "WidgetPhasesRate", inPlay);
}
