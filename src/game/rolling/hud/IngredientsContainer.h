/*
 * Looks up an ingredient's icon in a plain list that others fill. The search starts at the front
 * on each call, so of two entries for one kind the first wins.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"
#include "game/rolling/IngredientTypes.h"

/// The icon of each ingredient.
class IngredientsContainer : public Singleton<IngredientsContainer> {
public:
    struct Ingredient {
        IngredientTypes type;
        SpritePtr sprite;
    };

    /// Null when the ingredient has none.
    SpritePtr SpriteOf(IngredientTypes type) const {
        const auto found = std::ranges::find(ingredients, type, &Ingredient::type);
        return found == ingredients.end() ? nullptr : found->sprite;
    }

    std::vector<Ingredient> ingredients;

protected:
    void Setup() override {}
};
