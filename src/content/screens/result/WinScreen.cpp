/*
 * Builds the win screen as a social post: a tilting card with photo, nickname, likes and comment,
 * below a ribbon with the level and above the profit and the next button. The code only lays out
 * nodes and fills in the data, such as nicknames and award packs, and ScreenWinGame gets
 * references to all that it changes later. The flying coin is not built with the screen but
 * registered as a template, which the screen knows by its path.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/kit/Effects.h"
#include "content/screens/Parts.h"
#include "engine/ui/RectMask.h"
#include "game/screens/win/ScreenWinGame.h"

using namespace Ui;

namespace {

constexpr const char* MoneyIconPath = "Screens/WinCoin";

// Particles take bare textures and not sprites, so each icon is resolved to its texture at scale
// 1.
std::vector<TexturePtr> Faces(std::initializer_list<const char*> icons) {
    std::vector<TexturePtr> textures;
    for (const char* icon : icons) textures.push_back(IconSprite(icon)->TextureAt(1));
    return textures;
}

// Each pack needs at least one face, since AddWinScreen takes the first face of the first pack for
// the fountains.
std::vector<ScreenWinGame::AwardPack> AwardPacks() {
    return {
        {1,
         20,
         60,
         40,
         {"Well, it was food.", "The chef tried hard.", "Nice plate, at least."},
         Faces({"smile_neutral", "smile"})},
        {2,
         120,
         300,
         80,
         {"Tasty! I will be back.", "Just what I wanted.", "A cosy little place."},
         Faces({"smile_happy", "heart"})},
        {3,
         600,
         990,
         120,
         {"Best sushi in town!", "Too pretty to eat. Ate it.", "I would queue all night!"},
         Faces({"smile_love", "smile_star", "heart"})},
    };
}

UiText& LeftAligned(UiText& text) {
    text.style.align = Anchor::Left;
    return text;
}

void AddPost(ScreenWinGame& screen) {
    UiImage& card = Panel(screen, At({0, -46}, {740, 940}));
    screen.instagramPanel = card.Self();
    UiImage& frame = Patch(card, At({0, 50}, {660, 580}), UiColor::Well, 8);
    // Cuts the photo to the frame: at 660 it is taller than the frame's 580.
    frame.Self().Add<RectMask>();
    screen.photoFrame = frame.Box();
    // The screen lifts the photo within this, which then shows both the face and the dish.
    Node& mount = Group(frame, "Mount", At({0, -110}, 0));
    screen.photoRawImage = Group(mount, "Photo", Sized(660)).Add<UiImage>();
    // A mask stays upright when the card tilts, so these cover the wedges of photo that it lets through.
    for (const float y : {375.f, -275.f}) Patch(card, At({0, y}, {690, 70}), UiColor::Cream, 1);

    Picture(card, At(Anchor::TopLeft, {84, -70}, 84), "smile_happy");
    screen.nicknameText = LeftAligned(Label(card, At(Anchor::Top, {50, -70}, {540, 70}), "", 48));
    screen.likeButton = Picture(card, At(Anchor::BottomLeft, {84, 174}, 88), "heart").Self();
    screen.likesCountText = LeftAligned(Label(card, At(Anchor::Bottom, {50, 174}, {540, 70}), "", 56));
    screen.commentText = LeftAligned(Label(card, At(Anchor::Bottom, {0, 84}, {650, 70}), "", 46, UiColor::SoftInk));
}

}  // namespace

void RegisterWinScreen() {
    Resources::RegisterTemplate(MoneyIconPath, [](Node& root) { Picture(Put(root, Sized(84)), Fill(), "coin"); });
}

void AddWinScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenWinGame>(UiLayer::Rewards, "ScreenWinGame", {TypeScreen::WIN_GAME});
    // The screen stays off until something shows it; the nodes below are still added and wired
    // while it is inactive.
    screen.Self().SetActive(false);
    screen.background = FadingShade(screen);
    AddPost(screen);

    screen.levelNumberText = Ribbon(screen, At(Anchor::Top, {0, -322}, {700, 130}), "");
    // The text's parent is the ribbon. The result title is hung on it next, so it follows the
    // ribbon when that moves.
    screen.levelNumberLent = screen.levelNumberText->Self().Parent();
    screen._resultTitle = Title(screen.levelNumberLent, At(Anchor::Bottom, {0, -36}, {800, 100}), "", 80);
    screen._completedColor = UiColor::Gold;

    screen.moneyCountText = Counter(screen, At(Anchor::TopRight, {-180, -96}, {290, 88}), "coin", "0");
    screen.moneyIconWallet = IconOf(screen.moneyCountText->Self().Parent()).Box();
    screen.profitText = Amount(screen, At(Anchor::Bottom, {0, 336}, {500, 110}), "coin", "");
    screen.profitPanel = screen.profitText->Self().Parent();
    // Reads profitPanel, so the line that sets it must come first.
    screen.moneyIconProfit = IconOf(screen.profitPanel).Self();
    screen.moneyIconTemplate = MoneyIconPath;

    // It slides to its place when the screen shows, so the banner does not move it.
    screen.nextButton =
        GameButton<UiButton>(screen, "Next", At(Anchor::Bottom, {0, 171}, MainButtonSize), Tone::Green, "win_next");
    // Made with the tone and height of the button above; change both together, or the picture will
    // no longer fit.
    screen._spriteButtonNext = UiSkin::Button(Tone::Green, MainButtonSize.y);
    screen.nicknames = {"maki_mika", "wasabi.warrior", "noodle_nina", "soy_sensei", "rice.rider", "tuna_tuesday"};
    screen.awardPacks = AwardPacks();
    for (int i = 0; i < 3; ++i) {
        Node& likes = screen.Self().AddChild("Likes");
        // Needs awardPacks to be filled already. All three fountains start with the same face, and
        // OnDemand keeps them from playing by themselves.
        screen.likeParticles.push_back(Effects::Fountain(likes, 330, screen.awardPacks[0].emojies[0], 5).OnDemand());
    }
    // Added last, so that it lies over everything else on the screen.
    screen.flashImage = Group(screen, "Flash").Add<UiImage>();
}
