/*
 * Shows a particle emoji in front of the main camera, with sound, and holds back further ones by
 * two cooldown flags, one for good and one for bad. `ShowEmoji` checks the flags, starts a
 * cooldown, creates the emoji and then sets its lifetime, size and place. A position set
 * beforehand serves one shown emoji; a call that is held back leaves it waiting.
 */
#include "game/customers/EmojiShower.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/Sounds.h"

namespace {

constexpr float SecondsUntilDestroyed = 2;
constexpr float DistanceFromCamera = 5;

}  // namespace

void EmojiShower::ShowEmoji(Type type, bool goodPrior) {
    const bool isGood = type == Type::GoodSurface;
    const auto coolsDown = [this](bool good) { return good ? _isGoodCooldown : _isBadCooldown; };
    // With `goodPrior`, a bad emoji is stopped by either cooldown, but a good one only by its own.
    if (coolsDown(isGood) || coolsDown(goodPrior)) return;

    if (isGood == goodPrior) ClearActiveSmiles();
    Sounds::Play(isGood ? &Sounds::positiveEmoji : &Sounds::negativeEmoji);
    if (!isGood) AudioManager::Instance().sfx.WrongAction(0.05f, 0.15f);
    StartTask(CoolDown(isGood));
    UpdateEmojiParametres(InitiateEmojiByType(type));
    // Must follow the placing above, which still reads the position chosen for this emoji.
    SetDefaultParameters();
}

void EmojiShower::ClearActiveSmiles() {
    for (const Ref<Node>& emoji : _activeEmojis) Destroy(emoji);
    _activeEmojis.clear();
}

Task EmojiShower::CoolDown(bool isGood) {
    bool& isCoolingDown = isGood ? _isGoodCooldown : _isBadCooldown;
    isCoolingDown = true;
    // Counts real time, so slowing or pausing the game's clock does not stretch the cooldown.
    co_await WaitReal(_emojiLifeTime);
    isCoolingDown = false;
}

Node& EmojiShower::InitiateEmojiByType(Type type) {
    Node& emoji = Instantiate(Random().Pick(types.at(static_cast<size_t>(type)).emoji), Camera::Main());
    // Emojis that destroyed themselves leave empty references; dropping them here keeps the list
    // from growing.
    std::erase(_activeEmojis, Ref<Node>());
    _activeEmojis.push_back(emoji);
    // This delay is fixed and does not follow `_emojiLifeTime`, so a longer lifetime is cut off
    // here.
    Destroy(emoji, SecondsUntilDestroyed);
    return emoji;
}

void EmojiShower::UpdateEmojiParametres(Node& emoji) const {
    UpdateEmojiSpeed(emoji);
    UpdateEmojiScale(emoji);
    UpdateEmojiPosition(emoji);
}

void EmojiShower::UpdateEmojiSpeed(Node& emoji) const { emoji.Require<ParticleSystem>().startLifetime = _emojiLifeTime; }

void EmojiShower::UpdateEmojiScale(Node& emoji) const { emoji.SetLocalScale(_emojiSize); }

void EmojiShower::UpdateEmojiPosition(Node& emoji) const {
    emoji.SetPosition(Camera::Main()->ScreenToWorldPoint({emojiPosition, DistanceFromCamera}));
}
