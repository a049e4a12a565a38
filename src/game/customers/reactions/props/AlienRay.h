#pragma once

#include "engine/Core.h"

class Person;

/// A flying saucer's beam, which lifts the customer and later comes back for the dish. Its node is the beam.
class AlienRay : public Component {
public:
    void TakeDish(Node& dish);

    Ref<Node> _topPoint;  ///< The saucer.
    Curve _moveCurve;
    float _durationMove = 0, _yOffset = 0, _moveDelay = 0;
    Vec3 _dishRayLocalScale;
    Curve _dishMoveCurve;
    float _durationDishMove = 0, _moveDishDelay = 0, _yDishOffset = 0;

private:
    void OnStart() override;
    void TakePerson();
    Task LiftDish(Ref<Node> dish);

    Ref<Person> _alien;
};
