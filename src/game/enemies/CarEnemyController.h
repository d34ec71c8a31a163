/*
 * Declares a ground enemy that holds two lists of particle systems beside the base behaviour, one
 * used in each step and one when it teleports.
 */
#pragma once

#include "game/enemies/EnemyBaseController.h"

#include <vector>

namespace gridhold::engine {
class ParticleSystem;
}

namespace gridhold {

// A wheeled vehicle: its tyre marks line up with it, its exhaust stops when it teleports.
class CarEnemyController : public EnemyBaseController {
public:
    struct Vehicle {
        std::vector<engine::ParticleSystem*> Trails;
        // Must not hold null, since Teleport calls Stop on each entry unchecked.
        std::vector<engine::ParticleSystem*> Exhausts;
    };

    CarEnemyController(const Enemy& unit, Parts parts, Vehicle vehicle)
        : EnemyBaseController(unit, parts), _trailsParticleSystems(std::move(vehicle.Trails)),
          _exhaustParticleSystems(std::move(vehicle.Exhausts))
    {
    }

    EnemyType Type() const override { return EnemyType::Ground; }
    void UpdateEnemy() override;
    void Teleport() override;

protected:
    // Subclasses can't change the list through this, though they can still drive the particle
    // systems in it.
    const std::vector<engine::ParticleSystem*>& Trails() const { return _trailsParticleSystems; }

private:
    std::vector<engine::ParticleSystem*> _trailsParticleSystems;
    std::vector<engine::ParticleSystem*> _exhaustParticleSystems;
};

} // namespace gridhold
