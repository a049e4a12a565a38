/*
 * Builds a new table on each call and gives every listed ingredient two numbers from 0 to 1:
 * Cheese is low in both (0.3 and 0.15), Diamonds high (0.75 and 1), and None and All have rows of
 * their own.
 */
#include "content/core/sounds/HapticPalette.h"

std::vector<VibrationInitiator::VibrationPallete> HapticPalette() {
    using enum IngredientTypes;
    return {
        {Avocado, 0.35f, 0.2f}, {Cheese, 0.3f, 0.15f},   {Cucumber, 0.5f, 0.75f}, {Diamonds, 0.75f, 1},
        {Foil, 0.4f, 0.95f},    {Gold, 0.7f, 0.7f},      {Nori, 0.3f, 0.85f},     {Rice, 0.45f, 0.5f},
        {Salmon, 0.45f, 0.3f},  {Ruby, 0.75f, 0.95f},    {Sesame, 0.3f, 0.9f},    {Tobico, 0.35f, 0.8f},
        {None, 0.2f, 0.5f},     {Coins, 0.65f, 0.9f},    {Cash, 0.35f, 0.65f},    {Necklace, 0.55f, 0.9f},
        {Shrimp, 0.5f, 0.45f},  {Octopus, 0.55f, 0.25f}, {Noodles, 0.4f, 0.3f},   {FishClean, 0.55f, 0.85f},
        {Nigiri, 0.45f, 0.35f}, {All, 0.45f, 0.8f},
    };
}
