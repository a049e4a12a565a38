/*
 * Builds a sushi set from kit shapes and photographs it at the counter in three frames of one
 * game: ordering, served and happy. The set is placed at the order anchor from the start but stays
 * hidden until the second frame, when the screen has been cleared, and the guest's emotion comes
 * last.
 */
#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "drive/gallery/Gallery.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderTable.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"
#include "game/idle/tips/TeaBank.h"

namespace {

constexpr int FrameWidth = 540;

/// As the cook sees it: x to the right and z towards the customer.
Shape SushiSet() {
    const Shape makis = Foods::SalmonMaki().Row(2, {5.8, 0, 0}) + Foods::TunaMaki().Turn(0, 140, 0);
    const Shape nigiris = Foods::SalmonNigiri().Turn(0, 10, 0).Row(2, {4.6, 0, 0});
    // The foods are laid out near height zero and raised together by PlateTop below; the
    // chopsticks and the soy dish are left out of that, as they lie beside the platter.
    const Shape food = makis.Move(-0.9f, 0, 1.9f) + nigiris.Move(-0.9f, 0, -1.6f) +
                       Foods::Wasabi().Move(4.7f, 0, -0.9f) + Foods::Ginger().Move(4.6f, 0, 2);
    return Tableware::Platter(12.6f, 8.4f) + Tableware::Chopsticks().Move(0, 0, -5.8f) +
           food.Move(0, Tableware::PlateTop, 0) + Tableware::SoyDish().Move(6.4f, 0, 6.2f);
}

const GalleryGroup set("set", [](Gallery& gallery) {
    Driver& driver = gallery.NewGame();
    const GameCycle& cycle = GameCycle::Instance();
    Node& sushi = Node::Create("Sushi");
    SetModel(sushi, SushiSet);
    // The turn of -90 degrees brings the cook's axes used in SushiSet into those of the room.
    sushi.SetPosition({1.2, 0.02, cycle.ActiveOrderTable->GetOrderAnchor().z}).SetEuler({0, -90, 0});

    sushi.SetActive(false);
    cycle.NextPersonsQueue->Self().SetActive(false);

    gallery.BeginSheet("counter", 3, FrameWidth);
    driver.Wait(1.5f);
    gallery.AddFrame("ordering");
    UIScreens::Instance().GoToScreen(TypeScreen::NONE, true);
    sushi.SetActive(true);
    cycle.ActiveOrderTable->teaBank->Self().SetActive(false);  // the soy dish takes its place
    driver.Wait(0.5f);
    gallery.AddFrame("served");
    cycle.ActivePersonsQueue->FirstPersonInQueue()->PlayEmotion(EmotionType::Happy);
    driver.Wait(0.8f);
    gallery.AddFrame("happy");
});

}  // namespace
