#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace gridhold {

class EnemyBaseController;

// The enemies inside a tower's range, in order of entry, each watched for leaving play (death,
// reaching the base, teleport) so the tower can drop it at once.
class TrackedEnemies {
public:
    using DisabledHandler = std::function<void(EnemyBaseController&)>;

    explicit TrackedEnemies(DisabledHandler onDisabled) : _onDisabled(std::move(onDisabled)) {}

    // Room for this many enemies, so that tracking up to that many allocates nothing.
    void Reserve(std::size_t count);

    const std::vector<EnemyBaseController*>& List() const { return _enemies; }
    bool Empty() const { return _enemies.empty(); }
    bool Contains(const EnemyBaseController& enemy) const;

    void Add(EnemyBaseController& enemy);
    // False when the enemy was not tracked.
    bool Remove(const EnemyBaseController& enemy);
    void Clear();

private:
    DisabledHandler _onDisabled;
    std::vector<EnemyBaseController*> _enemies;
    // One per tracked enemy, in the same order.
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace gridhold
