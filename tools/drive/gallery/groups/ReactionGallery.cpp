/*
 * Films each dish emotion as a strip of eight frames, in a new game for each so that one gag does
 * not run on into the next.
 */
#include "drive/StagedReaction.h"
#include "drive/gallery/Gallery.h"
#include "game/core/data/EnumNames.h"

namespace {

// Seconds to wait after staging, before the strip begins.
constexpr float CameraArrival = 0.5f;

/// The time after that in which the gag plays out.
float SecondsOf(EmotionType emotion) {
    using enum EmotionType;
    switch (emotion) {
        case Volcano:
        case Fireman:
        case Fries: return 9.8f;
        case Ice:
        case Alien:
        case Oreo:
        case Raspberry:
        case Gas:
        case Alchemist:
        case Bubbles:
        case Pepper: return 7.7f;
        case Kinder:
        case Coffee:
        case Mime:
        case Redbull:
        case Burger:
        case Thief:
        case Present:
        case Naked:
        case Pringles: return 5.6f;
        // An emotion not listed above gets the shortest strip, so a longer gag has to be added to
        // a case or its end is cut off.
        default: return 3.5f;
    }
}

const GalleryGroup reactions("reactions", [](Gallery& gallery) {
    for (const EmotionType emotion : DishEmotions()) {
        Driver& driver = gallery.NewGame();
        StageReaction(driver, emotion);
        driver.Wait(CameraArrival);
        gallery.AddStrip(std::string(EnumName(emotion)), 8, SecondsOf(emotion));
    }
});

}  // namespace
