/*
 * Pops a random word up over the level and fades it out again. The words' group stays transparent
 * until the first call, and each call finishes the previous animation before it starts its own.
 */
#include "game/screens/hud/ScreenGameplay.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/controls/LocalizationText.h"

void ScreenGameplay::OnCreate() {
    GameplayDisplay::OnCreate();
    _wordsGroup->SetAlpha(0);
}

void ScreenGameplay::ShowWord(WordType wordType) {
    const auto& choices = wordType == WordType::Bad ? badWords : goodWords;
    words->SetKey(choices.at(Random().Int(0, int(choices.size()) - 1)).key);
    wordsScaleTweener.Complete();
    wordsFadeTweener.Complete();

    _wordsRect->SetLocalScale(0);
    wordsScaleTweener = Tween::Sequence(_wordsRect)
                            .Append(Tween::Scale(_wordsRect, 1.2f, 0.3f).Ease(Ease::OutFlash))
                            .Append(Tween::Scale(_wordsRect, 1, 0.2f));
    _wordsGroup->SetAlpha(1);
    // The word reaches full size after 0.5 s, begins to fade at 0.7 s and is gone at 1 s.
    wordsFadeTweener = Tween::Fade(*_wordsGroup, 0, 0.3f).Ease(Ease::Linear).Delay(0.7f);
}
