/*
 * Registers the templates of all the gags and ties certain characters to a reaction of their own.
 * One table serves both directions: AddReactions goes from a character's name to the effect and
 * emotion, GuestWith from an emotion back to the guest. Effects and costumes are passed on as
 * names, so their templates have to be registered before anything is built from them.
 */
#include "content/customers/reactions/ReactionContent.h"

#include "game/customers/Person.h"

namespace {

struct GuestReaction {
    std::string_view guest;
    const char* effect;
    EmotionType emotion;
};

// Keep guests and emotions unique: for a repeated guest AddReactions would keep the last row,
// while for a repeated emotion GuestWith returns the first.
constexpr GuestReaction GuestReactions[] = {
    {"Kitty", "DishEffects/Whiskas", EmotionType::Whiskas},
    {"Rocker", "DishEffects/Gas", EmotionType::Gas},
    {"Mime", "DishEffects/Mime", EmotionType::Mime},
    {"Fireman", "DishEffects/Fireman", EmotionType::Fireman},
    {"Policeman", "DishEffects/Policeman", EmotionType::Policeman},
    {"Alchemist", "DishEffects/Alchemist", EmotionType::Alchemist},
    {"Starlet", "DishEffects/Naked", EmotionType::Naked},
    {"Thief", "DishEffects/Thief", EmotionType::Thief},
    {"Sailor", "DishEffects/Sailor", EmotionType::Sailor},
};

}  // namespace

void RegisterReactionContent() {
    RegisterTasteGags();
    RegisterPartyGags();
    RegisterDressingGags();
    RegisterDishGags();
    RegisterAnimalGags();
    RegisterAbductionGags();
    RegisterShatterGags();
    RegisterSnackGags();
    RegisterStuntGags();
    RegisterPoliceGags();
    RegisterMishapGags();
    RegisterUpheavalGags();
}

void AddReactions(Person& person, std::string_view characterName) {
    person.bearCostumePrefab = "Reactions/BearCostume";
    person.pizzaCostumePrefab = "Reactions/PizzaCostume";
    person.bubbledFacePrefab = "Reactions/BubbledFace";
    person.iceCostumePrefab = "Reactions/IceBlock";
    person.crowPrefab = "Reactions/Crow";
    for (const GuestReaction& own : GuestReactions) {
        // A character without a row leaves the loop with the person's reward fields untouched.
        if (own.guest != characterName) continue;
        person._rewardMainEffect = own.effect;
        person._rewardEmotionType = own.emotion;
    }
}

std::string_view GuestWith(EmotionType emotion) {
    const auto* own = std::ranges::find(GuestReactions, emotion, &GuestReaction::emotion);
    return own == std::end(GuestReactions) ? std::string_view() : own->guest;
}
