/*
 * Fills the waiting places with the characters of successive levels, starting at the player's own.
 */
#include "game/idle/income/IdlePersonsQueue.h"

#include "game/core/inventory/Character.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Location.h"
#include "game/core/save/PlayerData.h"
#include "game/idle/income/Customer.h"

namespace Idle {

void IdlePersonsQueue::OnEnable() {
    // Without this, enabling the queue again would put new figures on top of the old.
    for (const Ref<Customer>& figure : std::exchange(cutomers, {})) Destroy(figure);
    int levelNumber = PlayerData::Instance().level;
    for (const Ref<Node>& place : _personsSpawnPositions) {
        // The number moves on even past a level without a character, whose place stays empty.
        const LevelData* level = Location::FindLevelContainer(levelNumber++);
        const Customer* figure =
            level && level->character ? level->character->customerPrefabSoft.Load<Customer>() : nullptr;
        if (figure) cutomers.push_back(Instantiate(*figure, place->Position(), place->Rotation(), place));
    }
}

}  // namespace Idle
