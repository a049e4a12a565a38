#pragma once

/// What a rolling sheet is made of. The last four only name haptic patterns of other mini-games.
enum class IngredientTypes {
    Avocado,
    Cheese,
    Cucumber,
    Diamonds,
    Foil,
    Gold,
    Nori,
    Rice,
    Salmon,
    Ruby,
    Sesame,
    Tobico,
    None,
    Coins,
    Cash,
    Necklace,
    Shrimp,
    Octopus,
    Noodles,
    FishClean,
    Nigiri,
    All,
};
