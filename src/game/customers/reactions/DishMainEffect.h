#pragma once

#include "engine/Core.h"
#include "game/customers/EmotionType.h"

class AlchemistReaction;
class AlienRay;
class AmongusReaction;
class BearReaction;
class BubblesReaction;
class BurgerReaction;
class ChristmassTree;
class FiremanReaction;
class FriesReaction;
class GasReaction;
class IceCreamReaction;
class KinderReaction;
class MimeReaction;
class NakedGirlReaction;
class OreoReaction;
class PepperReaction;
class PizzaReaction;
class PolicemanReaction;
class PringlesReaction;
class RedmuleReaction;
class SailorReaction;
class SneakerReaction;
class ThiefReaction;
class VolcanoReaction;
class WhiskasReaction;

/// The special effect of a served dish. The mini-games leave its template on the blackboard; the customer creates it,
/// launches the reaction that it carries, and kills it on the way out.
class DishMainEffect : public Component {
public:
    struct SpecificLocalTransform {
        Vec3 specificPosition, specificScale;
    };

    /// Puts an effect on the blackboard, and with it an emotion other than `Default`, unless one of a higher `Order`
    /// is there. An empty `effect` changes nothing.
    static void Stash(const Prefab<DishMainEffect>& effect, EmotionType emotion);

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    Vec3 StartPosition() const { return _startPosition; }
    Ref<Node> MoveableObject() const { return _moveableObject; }
    /// Whether the effect has the reaction and the parts that the emotion's show uses.
    bool HasPartsFor(EmotionType emotion) const;

    /// Puts the on-dish object, if there is one, on the dish.
    void ActivateOnDishEffect(Node& finishDish);
    /// The movable part follows the target, and after a while becomes its child.
    void MoveObjectToTarget(Ref<Node> targetPosition);
    /// Takes the movable part back, and keeps it at another anchor from then on.
    void UpdateMoveObjectParentToMove(Ref<Node> newParent);
    /// Takes a prop out of the effect into the scene, where it keeps its pose and no longer moves or shrinks with the
    /// effect. It is destroyed when the effect is killed, that is when its customer leaves with the order.
    void LetGo(Node& prop);
    /// Shrinks away, empties the blackboard and is destroyed. A second call does nothing.
    void Kill();

    Ref<Node> _scalerObject;       ///< What grows in; the effect itself when empty.
    bool _immediateSpawn = false;  ///< Shows the additional objects one by one instead of growing in.
    float _spawnDuration = 1;
    float _hideDuration = 1;
    float _spawnDelay = 0;
    Vec3 _zeroScale;
    bool _moveableObjectFolorRotation = false;
    Vec3 _startPosition;  ///< World x and y; z is the dish's.
    std::vector<Ref<Node>> _additionalObjects;
    float _delayBetweenSpawnObjects = 0.1f;
    Ref<Node> _moveableObject;
    float _delayMoveObjectToParent = 1;
    Prefab<> _onDishEffect;
    SpecificLocalTransform _specificLocalTransform;
    int _order = 0;

    // Each effect carries only the reaction that its emotion needs.
    Ref<AlienRay> _alienRay;
    Ref<OreoReaction> _oreoReaction;
    Ref<ChristmassTree> _christmassTree;
    Ref<BearReaction> _bearReaction;
    Ref<KinderReaction> _kinderReaction;
    Ref<AmongusReaction> _amongusReaction;
    Ref<PringlesReaction> _pringlesReaction;
    Ref<FriesReaction> _friesReaction;
    Ref<WhiskasReaction> _whiskasReaction;
    Ref<SneakerReaction> _sneakerReaction;
    Ref<GasReaction> _gasReaction;
    Ref<MimeReaction> _mimeReaction;
    Ref<FiremanReaction> _firemanReaction;
    Ref<PolicemanReaction> _policemanReaction;
    Ref<NakedGirlReaction> _nakedReaction;
    Ref<ThiefReaction> _thiefReaction;
    Ref<AlchemistReaction> _alchemistReaction;
    Ref<SailorReaction> _sailorReaction;
    Ref<PepperReaction> _pepperReaction;
    Ref<RedmuleReaction> _redmuleReaction;
    Ref<IceCreamReaction> _iceCreamReaction;
    Ref<BurgerReaction> _burgerReaction;
    Ref<PizzaReaction> _pizzaReaction;
    Ref<VolcanoReaction> _volcanoReaction;
    Ref<BubblesReaction> _bubblesReaction;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Task ShowOneByOne();
    Task KeepAt(Ref<Node> anchor);
    void Vanish();

    Vec3 _startScale;
    std::vector<Ref<Node>> letGo;
    Ref<Node> targetFollow;
    bool _isTargeted = false;
    bool killed = false;
};
