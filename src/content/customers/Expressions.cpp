/*
 * Maps each emotion to faces and an acting trigger, and writes the result into the customer's list
 * of emotions. The table groups emotions that share a look; `AddExpressions` unfolds it into one
 * entry for each emotion. Faces are built once for each rig and only referred to by the entries,
 * so many emotions share the same nodes.
 */
#include "content/customers/Expressions.h"

#include "content/customers/people/Figure.h"
#include "content/kit/Effects.h"
#include "game/customers/Person.h"

namespace {

/// Emotions that look alike. Those with a reaction have no trigger, because the reaction does the acting.
struct Expression {
    std::vector<EmotionType> emotions;
    /// One is picked each time.
    std::vector<Face> faces;
    const char* trigger = "";
};

// A trigger must be the name of a mood in the customer's animator, which uses the clip names as
// triggers. List an emotion in one row only, because a second row would add a second entry for it.
const std::vector<Expression>& Expressions() {
    using enum EmotionType;
    static const std::vector<Expression> expressions = {
        {{Default}, {Face::Calm}},
        {{Happy, Pizza, Chocolate, Olives}, {Face::Happy, Face::Laughing}, "happy"},
        {{Sad, Meat}, {Face::Sad, Face::Cross}, "sad"},
        {{Spicy}, {Face::Burning}, "spicy"},
        {{Durian}, {Face::Sick}, "sick"},
        {{BrownRice}, {Face::Disgusted}, "sick"},
        {{Rich}, {Face::Greedy}, "happy"},
        {{Mashroom}, {Face::Dizzy}, "dizzy"},
        {{Cocos}, {Face::Stunned}, "dizzy"},
        {{AirPods, Pineapple}, {Face::Blissful}, "dance"},
        {{Habibo}, {Face::Laughing}, "dance"},
        {{Rings}, {Face::InLove}, "love"},
        {{Sketols, Unicorn}, {Face::Starry}, "happy"},
        {{Watermelon, Bubblegum, Caviar, Chuchala, Kiwi}, {Face::Surprised}, "surprised"},
        {{Alien, Oreo, Raspberry, Kinder, Volcano, Ice}, {Face::Scared}, "surprised"},
        {{Present, Amongus, Pringles, Fireman, Burger}, {Face::Surprised}},
        {{Mime}, {Face::Mime}},
        {{Pepper}, {Face::Scared}},
        {{Coffee, Redbull}, {Face::Starry}},
        {{Gas, Thief, Sneaker}, {Face::Smug}},
        {{Policeman, Sailor, Fries, IceCream}, {Face::Laughing}},
        {{Whiskas, Alchemist, Naked, Bubbles}, {Face::Happy}},
    };
    return expressions;
}

std::vector<Ref<Node>> AddAllFaces(Figure& figure) {
    std::vector<Ref<Node>> faces;
    // Faces are added in the order of the enum, so that the position in the list equals the face's
    // value. `AddExpressions` indexes by it, so the values must run from 0 without gaps and
    // `Count` must stay last.
    for (int index = 0; index < static_cast<int>(Face::Count); ++index) {
        const auto face = static_cast<Face>(index);
        faces.push_back(figure.AddFace(face));
        faces.back()->SetActive(face == Face::Calm);
    }
    return faces;
}

/// Flames from the mouth and steam from the ears.
Node& AddHeat(Node& burningFace) {
    // As a child of the burning face, the heat appears and disappears with it.
    Node& heat = burningFace.AddChild("Heat");
    Effects::Fire(heat.AddChild("Flame", {0, -2.7, 4.2}, {105, 0, 0}), 2);
    // The sign mirrors both the place and the tilt, so each plume leans outwards from its ear.
    for (const float side : {-1.0f, 1.0f})
        Effects::Steam(heat.AddChild("Steam", {5.4 * side, -0.6, 0.5}, {0, 0, -55 * side}), 1.8f);
    return heat;
}

}  // namespace

void AddExpressions(Person& person, Figure& standing, Figure& walking) {
    const std::vector<Ref<Node>> standingFaces = AddAllFaces(standing), walkingFaces = AddAllFaces(walking);
    for (const Expression& expression : Expressions()) {
        Person::Emotion entry{.animationTriggerName = expression.trigger};
        for (const Face face : expression.faces) {
            entry.emotionObjects.push_back(standingFaces[static_cast<int>(face)]);
            entry.emotionObjectsMove.push_back(walkingFaces[static_cast<int>(face)]);
        }
        // The entry is copied on each push and only its type changes. The row with `Happy` gives
        // four entries, each with the same two faces for either rig.
        for (const EmotionType emotion : expression.emotions) {
            entry.emotionType = emotion;
            person.emotions.push_back(entry);
        }
    }
    person._spicyEffects = {AddHeat(*standingFaces[static_cast<int>(Face::Burning)])};
}
