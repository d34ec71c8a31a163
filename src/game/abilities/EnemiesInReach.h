#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsRegistry.h"

namespace gridhold {

// The enemies of a registry list around a point, for the blasts of abilities and boosters.
class EnemiesInReach {
public:
    // Whether an enemy exactly at the range is reached.
    enum class Edge { Excluded, Included };

    // Walks the list from its last entry to its first, so that an enemy the action takes out of
    // the list never makes the walk skip another.
    template <typename TAction>
    static void ForEach(const IUnitsRegistry::Enemies& enemies, engine::Vector2 centre, float range, Edge edge,
                        TAction&& action)
    {
        for (std::size_t index = enemies.size(); index-- > 0;) {
            // An action may take several enemies out at once (a carrier's wreck).
            if (index >= enemies.size()) {
                continue;
            }
            EnemyBaseController& enemy = *enemies[index];
            const float distance = engine::Vector2::Distance(enemy.GetNode().GetPosition().XY(), centre);
            if (edge == Edge::Included ? distance <= range : distance < range) {
                action(enemy);
            }
        }
    }
};

} // namespace gridhold
