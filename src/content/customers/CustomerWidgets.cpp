/*
 * Builds the customers' interface and effects: the order bubble, the rating emojis with their
 * money, the swipe tutorial and the feedback icons. `RegisterRatingContent` registers templates by
 * path, and the widgets and emoji parts hold those paths as strings, so a renamed template must be
 * renamed in both places. The feedback icons come from one table, which feeds both the
 * registration and the shower. Effects of the rating run in real time, because the tutorial slows
 * the game's clock.
 */
#include "content/customers/CustomerWidgets.h"

#include "content/kit/Effects.h"
#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/customers/EmojiShower.h"
#include "game/customers/WidgetOrder.h"
#include "game/customers/rating/FinishEmojiPart.h"
#include "game/customers/rating/MoneyParticlePart.h"
#include "game/customers/rating/WidgetCustomerRating.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"
#include "sdk/MoxKit.h"

using namespace Ui;

namespace {

using Icons = std::vector<const char*>;

/// In the order of `EmojiShower::Type`.
const Icons FeedbackIcons[] = {
    {"smile_sick", "smile_angry"}, {"smile_happy", "smile_love", "smile_star"}, {"smile_sad", "smile_neutral"}};

std::string FeedbackPath(const char* icon) {
    return fmt::format("Feedback/{}", icon);
}

std::vector<SpritePtr> Sprites(const Icons& icons) {
    std::vector<SpritePtr> sprites;
    for (const char* icon : icons) sprites.push_back(IconSprite(icon));
    return sprites;
}

/// One particle that wears an icon.
ParticleSystem& IconParticle(Node& node, const char* icon) {
    // The burst emits a single particle, whose dot is then replaced by the icon's texture.
    ParticleSystem& particle = Effects::Burst(node, ParticleSprite::Dot, 1);
    particle.OwnMaterial().SetMainTexture(IconSprite(icon)->TextureAt(1.5f));
    // The node stays after the particle has ended, so whoever spawned it has to reuse or remove
    // it.
    particle.destroyWhenDone = false;
    // In local space the particle follows its node when the node moves after the emission.
    particle.space = ParticleSpace::Local;
    return particle;
}

void BuildFeedback(Node& root, const char* icon, bool isGood) {
    ParticleSystem& face = IconParticle(root, icon);
    // Without the depth test the face is not hidden by models that stand in front of it.
    face.OwnMaterial().depthTest = false;
    face.startSize = 0.52f;
    // Good feedback rises, and the rest sinks slowly.
    face.startVelocity = {0, isGood ? 0.9 : -0.3, 0};
    face.drag = 2.5f;
    face.startRotation = {-14, 14};
    // Pops to 1.25 times its size (0.52 becomes 0.65), settles by 14% of its life, holds until
    // half and is gone at 62%. The remaining life is invisible.
    face.sizeOverLife = {{0, 0}, {0.08, 1.25}, {0.14, 1}, {0.5, 1}, {0.62, 0}};
    face.sortingOrder = 1;
    if (isGood) Effects::SparkleBurst(root.AddChild("Sparkles"), 0.6f);
}

void BuildMoney(Node& root) {
    constexpr float Life = 1.6f;
    root.Add<MoneyParticlePart>();
    ParticleSystem& coin = IconParticle(root, "coin");
    coin.duration = Life;
    coin.startLifetime = Life;
    // Keeps the coins flying while the tutorial holds the game's clock.
    coin.realTime = true;
    coin.shape = ParticleShape::Sphere();
    coin.startSpeed = {350, 600};
    coin.drag = 7;
    coin.startSize = 90;
    // Smaller all the way to the counter, so that the stream does not lie over its figure and the rows above it.
    coin.sizeOverLife = {{0, 0.3}, {0.1, 1.15}, {0.18, 1}, {0.62, 1}, {1, 0.3}};
}

void BuildEmoji(Node& root) {
    Put(root, Sized(140));
    UiImage& face = Picture(root, Fill(), "smile");
    face.raycastTarget = true;
    face.hitPadding = {12, 12};
    auto& emoji = root.Add<FinishEmojiPart>();
    emoji.emojiIcon = face.Self();
    emoji.moneyPrefab = "Rating/Money";
    emoji.burstPrefab = "Rating/Burst";
}

AnimatorController SwipingHand() {
    AnimatorController controller;
    controller.Add(AnimationClip("Idle"));
    controller.Add(AnimationClip("FingerMoneySlice", 1.2f)
                       .Move("Finger", {{0, {-55, 30, 0}}, {0.35, {-55, 30, 0}}, {0.95, {55, -30, 0}}})
                       .Grow("Finger", {{0, 1.1f}, {0.3, 0.9f}, {1, 0.9f}, {1.2, 1.1f}}));
    return controller;
}

}  // namespace

void RegisterRatingContent() {
    Resources::RegisterTemplate("Rating/Emoji", BuildEmoji);
    Resources::RegisterTemplate("Rating/Money", BuildMoney);
    Resources::RegisterTemplate("Rating/Burst", [](Node& root) {
        Effects::StarBurst(root, 150).ForEach([](ParticleSystem& layer) { layer.realTime = true; });
    });
    Resources::RegisterTemplate("Rating/Confetti", [](Node& root) {
        Effects::Confetti(root.AddChild("Paper", {0, -3, 8}), 5);
    });
    // It is placed lying on its back, so the ring turns upright again.
    Resources::RegisterTemplate("Effects/RollLanding", [](Node& root) {
        Effects::SparkleBurst(root, 2.4f, Palette::Rice);
        Effects::LandingRing(root.AddChild("Ring", {}, {90, 0, 0}), 2.6f);
    });
    for (const Icons& icons : FeedbackIcons) {
        // Compares addresses, not contents: the row is the good one if it sits at that index of
        // the table. The loop must therefore go by reference, since a copy would never match.
        const bool isGood = &icons == &FeedbackIcons[static_cast<int>(EmojiShower::Type::GoodSurface)];
        // The builder copies the pointer and the flag, because the loop variables are gone when it
        // runs. The pointer stays valid, as it refers to a string literal.
        for (const char* icon : icons)
            Resources::RegisterTemplate(FeedbackPath(icon), [=](Node& root) { BuildFeedback(root, icon, isGood); });
    }
}

WidgetOrder& AddOrderBubble(Node& canvas) {
    constexpr float TipAt = 0.22f;
    Node& root = Group(canvas, "Order");
    // The pivot and the bubble's tip share `TipAt`, so that the cloud is placed by its tail: 0.22
    // of 270 is 59.4 from the left edge, at the bottom.
    Node& cloud = Group(root, "Cloud", Sized(270, 290).Pivot({TipAt, 0}));
    UiImage& bubble = Bubble(cloud, At({0, 0}, {260, 232}), TipAt);
    bubble.raycastTarget = true;
    bubble.Self().name = "OrderBubble";
    // The floating moves the bubble inside the cloud, so it does not fight with whatever places
    // the cloud. The clip is as long as one oscillation, so the loop closes without a jump.
    Animator::AddTo(bubble.Self(), AnimationClip("float", 2.4f).Move("", Oscillate(Vec3{0, 7, 0}, 2.4f)).Loop());

    return root.Add<WidgetOrder>([&](WidgetOrder& widget) {
        using enum LevelData::LevelOrderType;
        widget.orderCloud = cloud;
        widget.orderImage = Picture(bubble, Sized(184), "orders/roll");
        widget._startLevelButton = bubble.Self().Add<UiButton>();
        // The ingredient groups are added after the picture, so that they lie over it.
        widget.neededOrderIngredientParent = Group(bubble, "Needed");
        widget.wrongOrderIngredientParent = Group(bubble, "Wrong");
        widget.orderIngredientParent = Group(bubble, "Ingredients");
        widget.bubbleOffset = {0, -6.4, 5.9};
        for (const auto& [type, icon] : {std::pair{ROLL, "roll"},
                                         {SASHIMI, "sashimi"},
                                         {Noodles, "noodles"},
                                         {Nigiri, "nigiri"},
                                         {Soup, "soup"},
                                         {Salat, "salad"}}) {
            // The icon's name need not match the type's: `Salat` gets "orders/salad". A new order
            // type needs a pair in this list to have a default icon.
            widget.defaultIcons.push_back({{{IconSprite(fmt::format("orders/{}", icon))}}, type});
        }
    });
}

WidgetCustomerRating& AddRatingWidget(Node& canvas) {
    Node& root = Group(canvas, "Rating");
    return root.Add<WidgetCustomerRating>([&](WidgetCustomerRating& widget) {
        widget.emojiSpawnPosition = Group(root, "Emojis", At({0, 120}, 100));
        // A wider ring keeps the emojis off the face.
        widget.emojiSpawnPosition->SetLocalScale(1.15f);
        widget.emojiPrefab = "Rating/Emoji";
        widget.confettiPrefab = "Rating/Confetti";
        // These groups differ from the feedback table, where "smile_sad" stands with
        // "smile_neutral". Changing one does not change the other.
        widget.goodEmoji = Sprites({"smile_happy", "smile_love", "smile_star"});
        widget.notBadEmoji = Sprites({"smile", "smile_neutral"});
        widget.badEmoji = Sprites({"smile_sad", "smile_angry", "smile_sick"});
        widget._bonusEmojiSpawnCount = 21;
    });
}

WidgetTutorialMoneyCollect& AddMoneyTutorial(Node& canvas) {
    Node& root = Group(canvas, "MoneyTutorial");
    Title(DarkPill(root, At(Anchor::Bottom, {0, 230}, {900, 120})), Fill(), MoxKit::message("tutorial_swipe_emojis"),
          58);
    Node& hand = Group(root, "Pointer", Sized(100));
    // At zero scale the hand is invisible until something enlarges it.
    hand.SetLocalScale(0);
    // The clip drives this inner node, which leaves the outer one free to be placed and scaled by
    // the tutorial.
    Node& finger = Group(hand, "Finger", Sized(100));

    return root.Add<WidgetTutorialMoneyCollect>([&](WidgetTutorialMoneyCollect& tutorial) {
        // Slow at first, so that the emojis have flown out and grown before the clock stands.
        tutorial._timeCurve = Ease::InQuad;
        tutorial._canvasGroups = {root.Add<CanvasGroup>()};
        // Lets touches through, so that the emojis under the tutorial can still be swiped.
        tutorial._canvasGroups[0]->blocksRaycasts = false;
        tutorial._touchOnFinger = Picture(finger, Sized(60), "ring").Self();
        PointingHand(finger).Self().SetLocalScale(0.5f);
        tutorial._handToSliceTransform = hand;
        tutorial._handAnimator = Animator::AddTo(hand, SwipingHand());
        // The hand has to keep swiping while the clock stands.
        tutorial._handAnimator->realTime = true;
    });
}

EmojiShower& AddEmojiShower(Node& node) {
    return node.Add<EmojiShower>([](EmojiShower& shower) {
        // The type is used as an index into the table, so the table needs a row for each of the
        // shower's types.
        for (size_t type = 0; type < shower.types.size(); ++type) {
            for (const char* icon : FeedbackIcons[type]) shower.types[type].emoji.push_back(FeedbackPath(icon));
        }
        shower.defaultPosition = {200, 1130};
    });
}
