#pragma once

class AdsMediator;
class Animator;
class BoxedFood;
class SoftLink;

/// The box before the camera from which foods are picked. The food in its last slot costs an advert.
class PickBox : public Component {
public:
    using FoodAction = std::function<void(Node&)>;

    /// Hands the food over at once, or after the advert for it has been watched.
    void TryGetFood(Node& gettedfood, FoodAction AfterGettingAction);
    void ReturnFood(Node& returnedFood);
    void StartAnimateRewardFood();
    void StopAnimateRewardDecorator();

    std::vector<Ref<Node>> foodPositions;
    Ref<Node> rewardFoodPosition;
    Ref<Animator> rewardFoodAnimator;
    Ref<AdsMediator> adsMediator;
    /// Where a food lies in its slot.
    Vec3 foodOffset;
    /// Its children are the stars round the reward food.
    Ref<Node> starsVFX;

    std::vector<Ref<Node>> food;
    Ref<Node> rewardFood;
    bool isRewardWatched = false;

protected:
    bool HasFreeSlot() const { return food.size() < foodPositions.size(); }
    BoxedFood& PutCommonFood(const SoftLink& prefab);
    /// Also opens the offer, under the advert placement `place`.
    BoxedFood& PutRewardFood(const SoftLink& prefab, const std::string& place, std::string adRewardName);
    virtual void GrantRewardFood() = 0;

private:
    BoxedFood& Put(const SoftLink& prefab, Node& slot, int effectOrder) const;
    void OnAdvertWatched(const FoodAction& AfterGettingAction);
    void AnimateReward(bool on);

    std::string rewardName;
};
