#pragma once

#include "game/screens/hud/GameplayDisplay.h"

class CanvasGroup;
class LocalizationText;

/// The display of an ordinary level, which also pops up words of praise and dismay.
class ScreenGameplay : public GameplayDisplay {
public:
    enum class WordType { Good, Bad };
    struct WordContainer {
        std::string key;
    };

    void ShowWord(WordType wordType);

    Ref<LocalizationText> words;
    Ref<Node> _wordsRect;
    Ref<CanvasGroup> _wordsGroup;
    /// The last entry of each is drawn only when it is the only one.
    std::vector<WordContainer> badWords, goodWords;

protected:
    void OnCreate() override;

private:
    Tween wordsScaleTweener, wordsFadeTweener;
};
