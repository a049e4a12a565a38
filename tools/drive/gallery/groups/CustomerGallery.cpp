/*
 * Shows the customers in four ways: all of them side by side, one in each mood, one in each
 * animation clip, and a live rating. The first three pose models directly and need no game of
 * their own. The last starts a new game and plays it, so its frames depend on the waits between
 * them.
 */
#include "content/customers/people/Figure.h"
#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "drive/player/customers/RatingScript.h"
#include "game/customers/EmojiShower.h"
#include "game/customers/Person.h"

namespace {

// Shared by the busts, so that the cast and the moods are seen from the same side.
constexpr ViewAngle AcrossTheCounter{.yaw = -100, .pitch = 12};
constexpr int CellSize = 220, CastCellSize = 360;

/// The customer from the counter up, as the player sees it.
void AddBust(Gallery& gallery, const std::string& label, const Node& customer) {
    // A fixed box instead of a fit to each model, which keeps all customers at one scale and lets
    // their heights be compared. It starts at a height of 12 and leaves out what is below.
    const Bounds bust{{-8, 12, -2}, {8, 30, 2}};
    gallery.AddImage(label, Icon::Render(customer, {.width = CastCellSize,
                                                    .height = CastCellSize,
                                                    .pitch = AcrossTheCounter.pitch,
                                                    .yaw = AcrossTheCounter.yaw,
                                                    .margin = 0.03f,
                                                    .background = Palette::Wall,
                                                    .frame = bust}));
}

void AddCast(Gallery& gallery) {
    gallery.BeginSheet("cast", 5, CastCellSize);
    for (const std::string& path : Resources::Paths("Customers/")) {
        const Node& customer = Resources::Template(path);
        AddBust(gallery, customer.name, customer);
    }
    // Cooks are framed whole, and turned far round from the customers' angle.
    gallery.AddTemplates("Cooks/", {{.yaw = 160, .pitch = 12}});
}

void AddMoods(Gallery& gallery) {
    using enum EmotionType;
    const std::pair<const char*, EmotionType> moods[] = {
        {"Default", Default},   {"Happy", Happy},         {"Sad", Sad},
        {"Spicy", Spicy},       {"Durian", Durian},       {"Rich", Rich},
        {"Mashroom", Mashroom}, {"Cocos", Cocos},         {"AirPods", AirPods},
        {"Rings", Rings},       {"BrownRice", BrownRice}, {"Sketols", Sketols},
        {"Unicorn", Unicorn},   {"Mime", Mime},           {"Kiwi", Kiwi},
        {"Alien", Alien},       {"Thief", Thief}};
    gallery.BeginSheet("moods", 6, CellSize);
    for (const auto& [name, emotion] : moods) {
        // A fresh person for each mood, so that nothing of the last one's pose or props carries
        // over.
        Person& person = Instantiate(Prefab<Person>("Customers/Mika"));
        person.PlayEmotion(emotion);
        // Nothing steps the game here, so the animator is advanced by hand, 48 steps into the
        // emotion, before the picture.
        for (int step = 0; step < 48; ++step) person._animator->Advance(Time::StepSeconds);
        AddBust(gallery, name, person.Self());
        DestroyNow(person);
    }
}

void AddActing(Gallery& gallery) {
    gallery.BeginSheet("acting", 8, CellSize);
    Person& person = Instantiate(Prefab<Person>("Customers/Kenji"));
    for (const AnimationClip* clip : person._animator->Clips()) {
        // The start is a share of the clip: 1.1 s in, but no later than 80%. A clip of 2 s starts
        // at 0.55, and one of 1 s at 0.8 instead of beyond its end.
        person._animator->Play(clip->Name(), std::min(0.8f, 1.1f / clip->Length()));
        person._animator->SetBool("isWalk", clip->Name() == "walk");
        // Advancing by nothing applies the pose at the chosen moment without moving past it.
        person._animator->Advance(0);
        gallery.AddModel(clip->Name(), person.Self(), {{.yaw = -115, .pitch = 12}});
    }
    DestroyNow(person);
}

/// A new player's first rating, played for real, and the feedback emojis.
void AddRating(Gallery& gallery) {
    Driver& driver = gallery.NewGame();
    gallery.BeginSheet("rating", 5, 300);
    driver.Wait(1);
    gallery.AddFrame("order");
    for (const auto type : {EmojiShower::Type::GoodSurface, EmojiShower::Type::BadObject}) {
        EmojiShower::Instance().ShowEmoji(type, false);
        driver.Wait(0.3f);
        gallery.AddFrame(type == EmojiShower::Type::GoodSurface ? "good move" : "bad move");
    }

    Player(driver, Style::Good).Cook();
    // The waits add up: the frames come 0.7, 1.6 and 2.6 s after the cooking ends. Changing one
    // shifts all that follow.
    for (const auto& [label, seconds] : {std::pair{"tasting", 0.7f}, {"rating", 0.9f}, {"tutorial", 1.0f}}) {
        driver.Wait(seconds);
        gallery.AddFrame(label);
    }
    Hand hand(Style::Good, [&] { driver.Step(); });
    // Has to come after the tutorial frame and before the coins, which follow from the catch. The
    // next three frames are 0.1, 1.2 and 2.7 s after it.
    CatchRatingEmojis(hand);
    for (const auto& [label, seconds] : {std::pair{"caught", 0.1f}, {"coins", 1.1f}, {"carrying", 1.5f}}) {
        driver.Wait(seconds);
        gallery.AddFrame(label);
    }
}

const GalleryGroup customers("customers", [](Gallery& gallery) {
    AddCast(gallery);
    AddMoods(gallery);
    AddActing(gallery);
    AddRating(gallery);
});

}  // namespace
