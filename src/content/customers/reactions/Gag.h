#pragma once

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/customers/reactions/DishMainEffect.h"

/// Where a customer's feet are, from the dish, along the world's axes.
constexpr Vec3 CustomerFromDish{-11.5, -12.5, 0};
/// Turns what faces +z towards the camera.
constexpr Vec3 FacingCamera{0, 90, 0};

/// Starts the template of a dish effect. Its `stage` has its origin under the dish, +z towards the camera and +x to the
/// left of the picture, so models that face +z need no turning.
struct Gag {
    /// Where the customer's dispatch puts the effect.
    enum class Spot { Dish, Customer };

    static constexpr float FieldOfView = 56;
    /// On the stage.
    static constexpr Vec3 Feet{0, CustomerFromDish.y, CustomerFromDish.x};
    static constexpr Vec3 Head = Feet + Vec3{0, 22.1, 0};

    explicit Gag(Node& root, Spot spot = Spot::Dish);
    Gag(Node& root, Vec3 rootFromDish);

    /// Lets the whole stage grow in.
    void GrowIn(float seconds = 0.5f);
    /// Shows a part in its turn, after those added before it.
    void InTurn(Node& part);
    /// The part that follows one of the customer's anchors, in that anchor's space.
    Node& Worn();
    /// The part that goes with the dish, in the stage's axes.
    Node& OnDish();

    DishMainEffect& effect;
    Node& stage;
    /// Wider than the table's own view.
    Camera& view;
};

/// What the gags are made of.
namespace Gags {

/// A clip that outlasts any customer, for tracks that are functions of time.
AnimationClip Scene(std::string name = "scene");
/// A scene in which the animator's node overshoots into being after `delay` seconds.
AnimationClip Appear(float delay = 0);
/// Bounces `height` high every `period` seconds.
AnimationTrack<Vec3> Hop(float height, float period, float phase = 0);
AnimationTrack<Vec3> Spin(Vec3 degreesPerSecond);
Node& Play(Node& node, AnimationClip clip);
/// Gives the node an animator that shows `waiting` until the trigger of `clip`'s name.
Animator& OnTrigger(Node& node, AnimationClip clip, AnimationClip waiting = Scene("waiting"));
Node& Hidden(Node& node);

/// Starts an effect this many seconds late.
ParticleSystem& Later(float seconds, ParticleSystem& effect);
/// Lets an endless effect run only for a while.
ParticleSystem& During(float from, float to, ParticleSystem& effect);
/// Tumbling copies of a model, `rate` a second; they fall unless told otherwise. Each takes one of the colours.
ParticleSystem& Shower(Node& node, MeshPtr mesh, float rate, const std::vector<Color>& colors = {Color::White});

/// A pair of cartoon eyes looking along +z, centred on the origin.
Shape Eyes(float radius, float spacing);
/// Small glossy dots, for animals.
Shape BeadEyes(float radius, float spacing);
Shape Smile(float width);
Shape Cloud(float size, Color color = Palette::White);
Shape Bolt(float height);
/// An arch in the xy plane.
Shape Rainbow(float radius, float bandWidth, float degrees = 180);

constexpr std::array RainbowColors{Palette::Red,   Palette::Orange, Palette::Gold,
                                   Palette::Green, Palette::Sky,    Palette::Purple};

}  // namespace Gags
