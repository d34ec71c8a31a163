#pragma once

#include <vector>

namespace gridhold {

class EnemyBaseController;

// Picks the enemy nearest to the base among those in a tower's range; the one that entered the
// range first wins a tie.
class FirstEnemyAimStrategy {
public:
    explicit FirstEnemyAimStrategy(const std::vector<EnemyBaseController*>& enemies) : _enemies(&enemies) {}

    // Null for an empty range.
    EnemyBaseController* GetTarget() const;

private:
    const std::vector<EnemyBaseController*>* _enemies;
};

} // namespace gridhold
