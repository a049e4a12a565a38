#pragma once

#include "engine/Core.h"
#include "game/core/Singleton.h"

/// Pops an emoji before the camera in answer to a good or a bad move, at most one of each kind at a time.
class EmojiShower : public Singleton<EmojiShower> {
public:
    enum class Type { BadObject, GoodSurface, BadSurface };

    struct EmojiType {
        /// Effects with a particle system on the root; one is picked each time.
        std::vector<Prefab<>> emoji;
    };

    /// Does nothing while its own kind cools down, or the kind that has priority: the good one with `goodPrior`, else
    /// the bad one. An emoji with priority clears away those that show.
    void ShowEmoji(Type type, bool goodPrior);
    void SetEmojiosition(Vec2 position) { emojiPosition = position; }
    void SetDefaultParameters() { emojiPosition = defaultPosition; }
    void ClearActiveSmiles();

    /// Indexed by `Type`.
    std::array<EmojiType, 3> types;
    float _emojiSize = 1;
    /// Also the real seconds of a cooldown.
    float _emojiLifeTime = 2;
    /// In reference pixels. `emojiPosition` holds for the next emoji that shows, and then goes back to the default.
    Vec2 defaultPosition, emojiPosition;

protected:
    void Setup() override {}
    void OnStart() override { SetDefaultParameters(); }

private:
    Task CoolDown(bool isGood);
    Node& InitiateEmojiByType(Type type);
    void UpdateEmojiParametres(Node& emoji) const;
    void UpdateEmojiSpeed(Node& emoji) const;
    void UpdateEmojiScale(Node& emoji) const;
    void UpdateEmojiPosition(Node& emoji) const;

    bool _isBadCooldown = false, _isGoodCooldown = false;
    std::vector<Ref<Node>> _activeEmojis;
};
