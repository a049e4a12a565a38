#pragma once

#include "engine/ui/Sprite.h"
#include "game/toppings/dispensing/DispenserBox.h"

class Camera;
class CustomButton;
class DecorateProgressBar;
class DispenserMover;
class WidgetDecoratingRate;

/// The mini-game that shakers and sauce jars share: take one from the box, work it over the dish, press Next.
class ToppingPhase : public Component {
public:
    /// Hangs the box before the camera and fills it. An empty list or a null reward is picked by chance.
    void SetDecorators(const ToppingList& decorators, Inventory::Topping* rewardDecorator);
    void Launch(Action onComplete);
    /// Fills the bar by this share of its length; after the reward's advert, to the top.
    void AddDecoratingAmount(float amount);
    /// Takes back what the phase has put outside its own tree, for when it is cleared before its end.
    void Abandon();

    /// The player must own it for the phase to run.
    const Inventory::Item* MechanicItem() const { return mechanicItem; }

    const Inventory::Item* mechanicItem = nullptr;
    Prefab<DispenserBox> decorationsBoxPrefab;
    Ref<DispenserMover> decoratorMover;
    SpritePtr tutorialSprite;
    /// The view of a take-away dish.
    Ref<Camera> _targetCamera;
    Ref<DispenserBox> decorationsBox;

protected:
    /// Told when the player's turn begins, and when it ends.
    virtual void OnFocus(bool /*isInFocus*/) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void MoveCamera();
    void ShowSelectTip();
    void Pick();
    void OnTaken(Dispenser& decorator);
    void ReturnHeld();
    void OnComplete();
    void EndTurn();
    Task Leave();

    Action OnCompleteAction;
    float decoratingAmount = 0;
    float decoratingRewardAmount = 2.f / 3;
    double _lastTimeTutorial = 0;
    /// Seconds that the player may hesitate before being told to pick.
    float _delayBetweenTutorials = 4;
    bool _isChoosedDecoration = false;
    bool _isTutorialActive = false;
    Ref<DecorateProgressBar> decorateProgressBar;
};
