#pragma once

#include "game/towers/TowerLevelController.h"

#include <vector>

namespace gridhold::engine {
class AudioClip;
}

namespace gridhold {

class GunController;
class ITarget;

// One level of a gun tower: its barrels, which fire in turn, and its shot sound.
class GunTowerLevelController final : public TowerLevelController {
public:
    GunTowerLevelController(engine::Node& towerBody, std::vector<GunController*> guns, const engine::AudioClip* shotSound);

    void Shot(float damage, bool splashDamage, float splashDamageRange, int penetrationCount, ITarget& target,
              float towerBodyRotation, float initialTime);

    int CurrentBarrelIndex() const { return _currentBarrelIndex; }
    int BarrelCount() const { return static_cast<int>(_guns.size()); }

private:
    int _currentBarrelIndex = 0;
    std::vector<GunController*> _guns;
    const engine::AudioClip* _shotSound;
};

} // namespace gridhold
