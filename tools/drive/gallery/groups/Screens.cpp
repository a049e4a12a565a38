/*
 * Takes one game through its screens and photographs them on a single sheet, then adds a second
 * sheet of scenery models. AddScreen does the plain cases: go to a screen, wait, take a frame. The
 * other helpers set up widgets or data first. They share the same game, so what one leaves behind,
 * such as the reward level set by AddVipGuest, is still there for the next, and the order of the
 * calls matters.
 */
#include "drive/gallery/Gallery.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/IOrder.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/hud/PhaseProgressBar.h"
#include "game/screens/hud/ScreenBonusGameplay.h"
#include "game/screens/hud/ScreenGameplay.h"
#include "game/screens/rating/WidgetRateUs.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/start/ScreenStartGame.h"
#include "game/screens/start/StartLevelButton.h"

namespace {

// Gives the element by reference, so it must already exist among the screens.
template <class Element>
Element& Get() {
    return *UIScreens::Instance().GetElement<Element>();
}

void AddScreen(Gallery& gallery, Driver& game, const std::string& label, TypeScreen screen, float seconds) {
    UIScreens::Instance().GoToScreen(screen);
    game.Wait(seconds);
    gallery.AddFrame(label);
}

void AddDisplay(Gallery& gallery, Driver& game) {
    UIScreens::Instance().GoToScreen(TypeScreen::GAME_HUD);
    PhaseProgressBar& bar = Instantiate(Prefab<PhaseProgressBar>("Screens/QualityBar"), Get<ScreenGameplay>());
    bar.Self().SetLocalPosition({0, 710, 0});
    bar.Activate();
    game.Wait(1);
    // The bar is updated sixty times at a stretch, with no game step between, so that its progress
    // shows without a long wait.
    for (int step = 0; step < 60; ++step) bar.UpdatePgrogressBar(0.75f);
    Get<ScreenGameplay>().ShowWord(ScreenGameplay::WordType::Good);
    game.Wait(0.5f);
    gallery.AddFrame("display");
}

// An order made up for the result rows: AddResults advances its phase, and the type and score
// follow from that.
struct SampleOrder : IOrder {
    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType(phase); }
    // Scores cycle through 100, 65 and 30: phase 4 leaves a remainder of 1 and gives 100 - 35 =
    // 65.
    int GetResult() override { return 100 - phase % 3 * 35; }

    int phase = 0;
};

/// The three result screens, which between them show the icon of every phase.
void AddResults(Gallery& gallery, Driver& game) {
    // Counts the phases up to Sauce, which has to stay the last value for the loop below to reach
    // every phase.
    constexpr int PhaseTypes = int(OrderPhaseType::Sauce) + 1;
    UIScreens::Instance().GoToScreen(TypeScreen::ORDER_RESULT);
    ScreenOrderCompletion& results = Get<ScreenOrderCompletion>();
    results.Hide(true);
    const std::pair<const char*, Ref<IScreenOrderCompletion>> variants[] = {
        {"result", results.screenOrderCompletionDefault},
        {"result with scale", results.screenOrderCompletionVarnel},
        {"result with gift", results.screenOrderCompletionVarnelGift}};
    // One order serves the three variants and keeps its phase between them: the first takes phases
    // 0 to 4, the second 5 to 9 and the third 10 to 14, as far as there are that many. With more
    // than fifteen phases the rest would not be shown.
    SampleOrder order;
    for (const auto& [label, screen] : variants) {
        for (int row = 0; row < 5 && order.phase < PhaseTypes; ++row, ++order.phase) screen->AddPhaseToScreen(order);
        screen->BoostedByPlate(1.5f);
        screen->Show(false);
        game.Wait(6.2f);
        gallery.AddFrame(label);
        screen->Hide(true);
    }
}

/// The star tutorial, which needs a reward guest's level and a player who has met three such guests.
void AddVipGuest(Gallery& gallery, Driver& game) {
    Runtime::Instance().CurrentLevelData()->rewardLevel = true;
    PlayerData::Instance().rewardCharacters.SetValue({{"Mime"}, {"Sailor"}, {"Thief"}});
    AddScreen(gallery, game, "star tutorial", TypeScreen::START_GAME, 4);
    AddScreen(gallery, game, "VIP display", TypeScreen::GAME_HUD, 1);
    AddScreen(gallery, game, "VIP start", TypeScreen::START_GAME, 1);
}

/// The parts that no shipped screen uses yet.
void AddSpareParts(Gallery& gallery, Driver& game) {
    UIScreens::Instance().GoToScreen(TypeScreen::BONUS_GAME_HUD);
    ScreenBonusGameplay& display = Get<ScreenBonusGameplay>();
    Node& button = Instantiate(Prefab<>("Screens/RewardButton"), display);
    button.SetLocalPosition({0, -800, 0}).GetInChildren<CustomButton>()->Active();
    display.StartTask(display.Intro());
    game.Step();
    gallery.AddStrip("bonus intro", 7, 2);
}

void AddStartButtons(Gallery& gallery, Driver& game) {
    ScreenStartGame& screen = Get<ScreenStartGame>();
    const std::pair<const char*, Ref<CustomButton>> buttons[] = {{"roll", screen.rollButton},
                                                                 {"slice", screen.sliceButton},
                                                                 {"wok", screen.noodlesButton},
                                                                 {"squeeze", screen.nigiriButton}};
    // Just the button being filmed is to be enabled, so the four are disabled first and then take
    // turns.
    for (const auto& [name, button] : buttons) button->Disable();
    for (const auto& [name, button] : buttons) {
        // The action is not put back, so these buttons stay without it for the rest of this game.
        button->OnClickAction = nullptr;
        button->Active();
        game.Wait(0.5f);
        button->Self().Require<StartLevelButton>().Play();
        gallery.AddStrip(name, 7, 0.42f);
        button->Disable();
    }
}

const GalleryGroup screens("screens", [](Gallery& gallery) {
    Driver& game = gallery.NewGame();
    gallery.BeginSheet("all", 5, 300);
    AddScreen(gallery, game, "start", TypeScreen::START_GAME, 1.5f);
    Get<ScreenStartGame>().StartExtraIdleTutorial();
    AddScreen(gallery, game, "tutorial", TypeScreen::START_GAME, 5);
    AddDisplay(gallery, game);
    AddScreen(gallery, game, "bonus display", TypeScreen::BONUS_GAME_HUD, 1);
    AddScreen(gallery, game, "pause", TypeScreen::PAUSE_HUD, 1);
    AddScreen(gallery, game, "fail", TypeScreen::FAIL_GAME, 2);
    AddScreen(gallery, game, "win", TypeScreen::WIN_GAME, 2.4f);
    AddResults(gallery, game);
    AddVipGuest(gallery, game);
    // The rating widget is up for this frame and is hidden again before the start buttons are
    // filmed on the same screen.
    Get<WidgetRateUs>().Show(false);
    Get<WidgetRateUs>().SetRate(4);
    AddScreen(gallery, game, "rate us", TypeScreen::START_GAME, 2);
    Get<WidgetRateUs>().Hide(false);
    AddStartButtons(gallery, game);
    AddSpareParts(gallery, game);

    gallery.BeginSheet("scenery", 3, 400);
    gallery.AddTemplates("Billboards/", {{.yaw = 170, .pitch = 5}});
    gallery.AddTemplates("Screens/Curtain");
});

}  // namespace
