#pragma once

#include "engine/Core.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/core/screens/IScreenElement.h"

class ParticleSystem;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

/// A won level as a customer's post: a snapshot, a comment, likes that count up, and the profit that they bring.
class ScreenWinGame : public Component, public IScreenElement {
public:
    /// The post that a level of so many stars gets.
    struct AwardPack {
        int starsToReceive = 0;
        int minLikesCount = 0, maxLikesCount = 0;
        int profitCount = 0;
        std::vector<std::string> commentsPack;
        std::vector<TexturePtr> emojies;
        /// Drawn at each showing.
        int LikesCount = 0;
    };

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    /// Pays the profit and goes on to the progress screen.
    Task OnNext();

    Ref<UiImage> background, flashImage;
    Ref<Node> levelNumberLent;
    Ref<UiText> levelNumberText, _resultTitle;
    Color _completedColor;
    Ref<UiButton> nextButton;
    SpritePtr _spriteButtonNext;
    Prefab<> moneyIconTemplate;
    Ref<RectTransform> moneyIconWallet;
    Ref<Node> moneyIconProfit;
    Ref<UiText> nicknameText, commentText, likesCountText, profitText, moneyCountText;
    Ref<Node> instagramPanel, profitPanel, likeButton;
    Ref<UiImage> photoRawImage;
    Ref<RectTransform> photoFrame;
    std::vector<std::string> nicknames;
    /// The first one serves for a result that none lists.
    std::vector<AwardPack> awardPacks;
    std::vector<Ref<ParticleSystem>> likeParticles;

protected:
    void OnCreate() override;

private:
    Task TakeSnapshot();
    void WritePost();
    Task Showing();
    Task IncrementLikes(int targetLikes, float duration);
    Task FlyMoneyIcon(Ref<Node> icon, Vec3 target);

    std::vector<Ref<Node>> moneyIcons;
    AwardPack awardPack;
    int shownMoney = 0;
};
