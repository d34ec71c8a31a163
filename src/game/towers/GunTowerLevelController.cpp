/*
 * Each shot plays the level's sound, fires the current barrel and moves on to the next one.
 */
#include "game/towers/GunTowerLevelController.h"

#include "game/shell/SoundManager.h"
#include "game/towers/GunController.h"

namespace gridhold {

GunTowerLevelController::GunTowerLevelController(engine::Node& towerBody, std::vector<GunController*> guns,
                                                 const engine::AudioClip* shotSound)
    : TowerLevelController(towerBody), _guns(std::move(guns)), _shotSound(shotSound)
{
}

void GunTowerLevelController::Shot(float damage, bool splashDamage, float splashDamageRange, int penetrationCount,
                                   ITarget& target, float towerBodyRotation, float initialTime)
{
    // Without barrels there is neither sound nor shot, and the modulo below never divides by zero.
    if (_guns.empty()) {
        return;
    }
    GunController& gun = *_guns[static_cast<std::size_t>(_currentBarrelIndex)];
    _soundManager->PlaySFX(_shotSound);
    gun.Fire(damage, splashDamage, splashDamageRange, penetrationCount, target, towerBodyRotation, initialTime);
    // Advances only after firing; three barrels go 0, 1, 2, then 0 again.
    _currentBarrelIndex = (_currentBarrelIndex + 1) % static_cast<int>(_guns.size());
}

} // namespace gridhold
