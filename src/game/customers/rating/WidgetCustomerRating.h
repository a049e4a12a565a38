#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/core/screens/IScreenElement.h"
#include "game/customers/EmotionType.h"

class FinishEmojiPart;

/// The customer's rating: emojis that burst out around the head, for the player to catch.
class WidgetCustomerRating : public Component, public IScreenElement {
public:
    using EmojiList = std::vector<Ref<Node>>;

    void Show(bool immediately) override;
    /// Emojis and coins that are still about are gone for good, and so is the tutorial.
    void Hide(bool immediately) override;

    /// For a mood: `Happy`, `Default` or `Sad`. The first rating of a save game starts the tutorial.
    void ShowEmoji(EmotionType type);
    void PlayParticles();
    /// A copy of a template over the emojis, which lasts no longer than the rating.
    Node& Spawn(const Node& original, Vec3 position);

    bool IsTutorial() const { return _isTutorial; }

    Ref<Node> emojiSpawnPosition;
    Prefab<FinishEmojiPart> emojiPrefab;
    std::vector<SpritePtr> goodEmoji, notBadEmoji, badEmoji;
    int _bonusEmojiSpawnCount = 0;
    Prefab<> confettiPrefab;
    /// The height of the emojis' ring as a share of its width.
    float yOffset = 0.85f;

private:
    Task SpawnEmojis(EmotionType type, bool isBonus);
    Task MoveEmoji(Ref<Node> emoji, bool isBonus);
    void TakeNextPlaceInSpiral();
    void TakeNextPlaceAtSide();

    int emojiSpawnCount = 0;
    /// Shared with the tutorial's hand, which so learns of emojis that come later.
    std::shared_ptr<EmojiList> _spawnedEmojis;
    std::vector<Ref<Node>> spawnedEffects;
    bool _isTutorial = false;
    /// Where the last emoji went: degrees, and a share of the ring's radius.
    float angle = 0, radius = 1;
    bool _isLastEmojiOnLeftSide = false;
};
