#pragma once

#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

// The enemies that behave exactly as the base enemy and differ only in what they are: the
// earthworm on the ground, the boat on the water and the submarine below it.
template <EnemyType TType>
class SurfaceEnemyController : public EnemyBaseController {
public:
    using EnemyBaseController::EnemyBaseController;

    EnemyType Type() const override { return TType; }
};

using EarthwormEnemyController = SurfaceEnemyController<EnemyType::Ground>;
using BoatEnemyController = SurfaceEnemyController<EnemyType::Water>;
using SubmarineEnemyController = SurfaceEnemyController<EnemyType::UnderwWater>;

} // namespace gridhold
