/*
 * Casts the active sauce stream against the chosen layers on each update and passes the landing
 * point to the kettle, which keeps its last point on a miss.
 */
#include "game/kitchen/soup/SoupCollision.h"

#include "game/kitchen/soup/Kettle.h"
#include "game/toppings/stream/SauceFlow.h"

void SoupCollision::OnUpdate() {
    SauceFlow& sauceFlow = Self().Require<SauceFlow>();
    SauceFlow::FlowRaycastHit hit;
    if (sauceFlow.isActive && sauceFlow.Raycast(hit, collisionMask) && hit.isHit) kettle->PSPos = hit.hitPoint;
}
