/*
 * Builds a console page of number entries for each of the fish mini-games. Each Execute creates a
 * page, ties its entries to static values of the gameplay classes and pushes it once it is filled.
 * Because the values are static, no running mini-game is needed to open a page.
 */
#include "game/fish/FishSettings.h"

#include "engine/console/ConsolePage.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/nigiri/ExtrudedTube.h"
#include "game/fish/nigiri/ExtruderMachine.h"
#include "game/fish/sashimi/SlicePlayer.h"

namespace {

// Given to entries that should become zero when the typed text is not a number. Entries without it
// get AddNumber's default handling.
constexpr auto StoreZero = ConsoleCategory::Unparsable::StoreZero;

}  // namespace

void FishCleaningSettings::Execute() {
    using FishCleaning::Cleaner;
    // The pointer is shared so that the page can outlive this call once the console holds it.
    const auto page = std::make_shared<ConsolePage>();
    // Cleaner reads these values while it runs and does not copy them at launch, so a change acts
    // on a fish already being scraped.
    page->AddCategory("Speed")
        .AddNumber("MoveSpeed", Cleaner::speed, StoreZero)
        .AddNumber("CutSpeed", Cleaner::cutSpeed, StoreZero)
        .AddNumber("VibrationAmplitude", Cleaner::vibrationAmplitude, StoreZero)
        .AddNumber("VibrationFrequency", Cleaner::vibrationFrequency, StoreZero)
        .AddNumber("KnifeOffset", Cleaner::knifeOffset, StoreZero);
    Console::PushPage(page);
}

void SashimiSettings::Execute() {
    const auto page = std::make_shared<ConsolePage>();
    // Only the offset asks for StoreZero; the two delays do not.
    page->AddCategory("Knife")
        .AddNumber("Slice Offset", SlicePlayer::sliceOffset, StoreZero)
        .AddNumber("Vibration Delay", Slice::vibrationDelay)
        .AddNumber("Emoji Show Delay", Slice::emojiShowDelay);
    Console::PushPage(page);
}

void NigiriSettings::Execute() {
    const auto page = std::make_shared<ConsolePage>();
    page->AddCategory("Tube")
        .AddNumber("AngleLimit", ExtrudedTube::angleLimit)
        .AddNumber("LinearLimit", ExtrudedTube::linearLimit);
    page->AddCategory("Machine")
        .AddNumber("Speed", ExtruderMachine::speed)
        .AddNumber("Speed Down Tube", ExtruderMachine::speedDownTube)
        .AddNumber("Speed Up Tube", ExtruderMachine::speedUpTube);
    Console::PushPage(page);
}
