#pragma once

#include "engine/Core.h"
#include "game/idle/tips/JSONTips.h"

class AdsMediator;
class UiText;
struct PointerEvent;

/// The tips jar, on an order table or on the tips screen. Every jar shows the same saved amount.
class TeaBank : public Component {
public:
    struct FillLevel {
        /// The amount from which these coins show.
        int moneyCount = 0;
        std::vector<Ref<Node>> moneyGameObjects;
    };

    /// What the jar cannot hold is lost.
    void AddMoney(int money);
    bool IsFull() const;
    /// Starts the jar's advert offer, if it may be collected.
    void TrackRewardedOffer();
    /// Drops the jar onto its place.
    void AnimateBankAppear();
    /// Pays out the content times `moneyBoost`, once for each time that the jar was made collectable.
    void ClearBank(int moneyBoost);
    /// Adds to the money two real seconds from now.
    Task SetMoneyToPlayerData(int count);
    /// The point of the canvas over the coin slot.
    Vec3 CallculatePosition() const;

    static inline bool& isBankNeeded = RunStatic<bool>(true);

    /// In rising order, and never empty: the last one's amount is the jar's capacity.
    std::vector<FillLevel> fillLevels;
    /// Marks a jar that may be collected.
    Ref<Node> rewardFX;
    /// May be empty.
    Ref<UiText> moneyCountText;
    Ref<AdsMediator> adsMediator;
    /// The coin slot.
    Ref<Node> moneyPosition;
    /// Where on the canvas the paid coins start.
    Vec3 screenMoneyPos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(const PointerEvent& eventData);
    void SetJSON(const std::optional<JSONTips>& jsonTips);
    void SetFillLevel();
    void StartFullBankAnimation();
    void StopFullBankAnimation(bool immediatlely);
};
