/*
 * Instantiates billboards for the current order type under the environment and poses them from
 * fixed spots. ShowBaner makes one main board for every type and adds narrow ones for roll and
 * sashimi orders, and HideBaner destroys what the three references hold. Because ShowBaner
 * overwrites those references, boards from an earlier call have to be hidden first.
 */
#include "game/screens/billboards/BanerController.h"

#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/world/Environment.h"

namespace {

/// A rolling track of this many cells has room for a third billboard.
constexpr float LongTrackCells = 5;

/// Local to the environment, but with z counted from the order table.
struct Spot {
    Vec3 position, euler;
    float scale = 1;
};

constexpr Vec3 TowardsTrack{0, 120, 0}, LeaningBack{-13.6, 90, 0};

}  // namespace

void BanerController::ShowBaner(Vec3 positionBaner, Vec3 positionEnd, Environment& environment) {
    const auto create = [&](const Prefab<>& board) -> Node& {
        return Instantiate(board, positionBaner, Quat(), environment);
    };
    const auto place = [&](Node& board, const Spot& spot) -> Node& {
        // Only z follows the order table: a spot at z 131 with the table at z 400 ends up at local
        // z 531.
        return board.SetLocalPosition(spot.position + Vec3::Forward * positionBaner.z)
            .SetLocalEuler(spot.euler)
            .SetLocalScale(spot.scale);
    };

    using enum LevelData::LevelOrderType;
    const auto orderType = Runtime::Instance().CurrentLevelData()->OrderType();
    _baner = create(orderType == Nigiri || orderType == ROLL ? baner_1x5 : baner_32x5);
    switch (orderType) {
        case ROLL:
            // With a gridScale.y of 80, the next table has to lie 400 or more beyond this one to
            // get the layout with three boards.
            if (positionEnd.z >= positionBaner.z + LongTrackCells * environment.gridScale.y) {
                place(*_baner, {{-46, 0, 131}, TowardsTrack, 1.1f});
                _banerTvo = place(create(baner_1x5), {{-46, 0, 230}, TowardsTrack, 1.1f});
                _banerFish = place(create(baner_1x5), {{-46, 0, 330}, TowardsTrack, 1.1f});
            } else {
                place(*_baner, {{-41, 0, 131}, TowardsTrack});
                _banerTvo = place(create(baner_1x5), {{-44, 0, 213}, TowardsTrack});
            }
            break;
        case SASHIMI:
            _banerFish = place(create(baner_1x5), {{-44, 24.7, -70}, {0, 113, 0}, 0.63f});
            _banerTvo = place(create(baner_1x5), {{-19.8, 23.3, -60}, {0, 137.8, 0}, 0.46f});
            // The main board is made before the order type is examined, so here it is posed but
            // kept inactive while the two narrow boards show.
            place(*_baner, {{-34.7, -7.71, -90}, {0, 90, 0}, 0.34f}).SetActive(false);
            break;
        case Noodles: place(*_baner, {{-53.6, -8, -100}, LeaningBack, 0.55f}); break;
        case Nigiri: place(*_baner, {{-53.6, 15, 130}, {0, 127, 0}, 0.7f}); break;
        case Soup: place(*_baner, {{-47, -8.6, -100}, LeaningBack, 0.55f}); break;
        case Salat: place(*_baner, {{-53.6, 4, -100}, LeaningBack, 0.55f}); break;
        // The board stays at positionBaner, where create put it.
        case NONE: break;
    }
}

void BanerController::HideBaner() {
    for (Ref<Node>* board : {&_baner, &_banerFish, &_banerTvo}) Destroy(std::exchange(*board, nullptr));
}
