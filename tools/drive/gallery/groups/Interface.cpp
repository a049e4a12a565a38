/*
 * Lays out the interface kit on three screens: the controls, a dialog with a shop shelf, and the
 * icons. Each screen is built on a canvas over whatever the game shows, photographed without
 * stepping the game, and destroyed before the next. The contents are samples, and the buttons are
 * never tapped.
 */
#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/ui/Ui.h"
#include "drive/gallery/Gallery.h"
#include "engine/base/DataFiles.h"

namespace {

using namespace Ui;

// The canvas's sorting order, high enough to keep the game's own screens from showing over the
// samples.
constexpr int AboveEverything = 10'000;
constexpr int FrameWidth = 540;

void Controls(Node& screen) {
    Backdrop(screen, Color::Hex(0x7FD6C8), Color::Hex(0xEDBE80));
    IconButton(screen, "Pause", At(Anchor::TopLeft, {94, -98}, {120, 130}), Tone::Blue, "pause");
    Tag(screen, At(Anchor::Top, {0, -98}, {320, 122}), "Level 7");
    Counter(screen, At(Anchor::TopRight, {-184, -92}, {296, 88}), "coin", "1280");
    Counter(screen, At(Anchor::TopRight, {-184, -212}, {296, 88}), "crystal", "35");
    Title(screen, At({-160, 720}, {640, 140}), "Très délicieux!", 96, UiColor::Gold);

    // Eleven tones and the button with a price make twelve cells, which fill three rows of four.
    // Another tone would begin a fourth row: 4 * 130 = 520 is more than the 500 given here.
    GridLayout& buttons = Grid(screen, "Tones", At({0, 370}, {1000, 500}), 4, {230, 130});
    for (const Tone tone : {Tone::Green, Tone::Gold, Tone::Blue, Tone::Red, Tone::Orange, Tone::Teal, Tone::Purple,
                            Tone::Pink, Tone::Wood, Tone::Cream, Tone::Muted}) {
        Button(buttons, "Button", Sized(230, 130), tone, "Play");
    }
    Button(buttons, "Buy", Sized(230, 130), Tone::Gold, "90", "coin");

    RowLayout& round = Row(screen, "Round", At({0, 50}, {1000, 150}));
    for (const char* icon : {"home", "gear", "sound", "vibration"})
        RoundButton(round, icon, Sized(130), Tone::Blue, icon);
    RoundButton(round, "Close", Sized(130), Tone::Red, "close");
    UiButton& shop = IconButton(round, "Shop", Sized(160), Tone::Cream, "shop");
    Badge(shop, At(Anchor::TopRight, {-10, -10}, 68), "3");

    // The bar, slider and ring are filled only in part, so that both the filling and the track can
    // be seen.
    Bar(screen, At({-120, -120}, {720, 64})).SetFillAmount(0.65f);
    Slider(screen, "Slider", At({-120, -230}, {720, 56}), Tone::Orange, "smile").SetValue(0.4f);
    Ring(screen, At({380, -170}, 170), Tone::Red).SetFillAmount(0.7f);
    // The colour tag shows that a label can change its colour within a line.
    Label(Bubble(screen, At({-270, -410}, {440, 190})), Fill({30, 30, 30, 14}),
          "Two <color=red>salmon</color> rolls, please");
    Button(screen, "Double", At({250, -420}, {480, 160}), Tone::Purple, "Get x3", "advert");
    Link(screen, "Decline", At({0, -620}, {500, 110}), "No, thanks");
    Button(screen, "Next", At(Anchor::Bottom, {0, 130}, MainButtonSize), Tone::Green, "Next");
    PointingHand(screen, {240, -740});
}

void Dialog(Node& screen) {
    Backdrop(screen, Color::Hex(0x3F63B8), UiColor::Night);
    UiImage& card = Panel(screen, At({0, 300}, {860, 1000}));
    Ribbon(card, At(Anchor::Top, {0, -10}, {1020, 170}), "New recipe!");
    RoundButton(card, "Close", At(Anchor::TopRight, {-20, -170}, 120), Tone::Red, "close");
    Rays(card, At({0, 130}, 680));
    // The prize is a model standing among flat elements, turned a little so that it doesn't face
    // straight ahead.
    Node& stand = ModelStand(card, "Prize", At({0, 50}, 0), 105, 30);
    AddModel(stand, "Nigiri", [] { return Foods::SalmonNigiri(); }).SetLocalEuler({0, -20, 0});
    Badge(card, At({170, 220}, {170, 76}), "NEW");
    Amount(card, At({0, -160}, {400, 100}), "coin", "+250");
    Button(card, "Claim", At(Anchor::Bottom, {0, 160}, MainButtonSize), Tone::Green, "Claim");

    UiImage& shelf = Panel(screen, At({0, -590}, {960, 620}), Tone::Wood);
    // Ten items in four columns need three rows of 220, or 660, more than the shelf's 620. The
    // last row is thus cut off, as in a list that scrolls.
    ScrollView& list = ScrollGrid(shelf, "Items", Fill({30, 50, 30, 30}), 4, {200, 220});
    for (const char* icon : {"gift", "key", "star", "cup", "chest", "lock", "crown", "heart", "sushi", "clock"}) {
        Picture(Panel(list.content, Sized(200, 220)), At({0, 8}, 140), icon);
    }
}

void Icons(Node& screen) {
    Backdrop(screen, Color::Hex(0x2FA39A), Color::Hex(0x27407A));
    GridLayout& grid = Grid(screen, "Icons", Fill(), 6, {160, 160}, 14);
    // Reads the folder instead of a list of names, so a new icon appears here by itself. Pictures
    // go by the file's name without its ending: "coin.svg" is "coin".
    for (const std::filesystem::path file : DataFiles::List("sprites/ui", ".svg")) {
        Picture(grid, Sized(160), file.stem().string());
    }
}

void Show(Gallery& gallery, const std::string& label, void (*build)(Node&)) {
    Node& screen = Canvas::Create(nullptr, label, AboveEverything).Self();
    build(screen);
    // Layouts are rebuilt by hand because no step runs between building and the frame; otherwise
    // the cells of grids and rows might not be in place yet.
    for (LayoutGroup* layout : screen.GetAllInChildren<LayoutGroup>()) layout->Rebuild();
    gallery.AddFrame(label);
    // Removed at once, or it would remain over the game and the next screen's frame.
    DestroyNow(screen);
}

const GalleryGroup group("interface", [](Gallery& gallery) {
    // Three columns put the three screens side by side. No new game is started, as the screens
    // bring their own backdrops and hide the one that runs.
    gallery.BeginSheet("", 3, FrameWidth);
    Show(gallery, "Controls", Controls);
    Show(gallery, "Dialog", Dialog);
    Show(gallery, "Icons", Icons);
});

}  // namespace
