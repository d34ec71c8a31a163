/*
 * Draws a laser line from the beam's start node to the target on every shot and deals the damage,
 * while showing and hiding the line are separate calls passed on to the laser.
 */
#include "game/towers/LaserBeamController.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/LineBasedLaser.h"

namespace gridhold {

LaserBeamController::LaserBeamController(engine::Node& laserStartPosition, LineBasedLaser& laser)
    : _laserStartPosition(&laserStartPosition), _laser(&laser)
{
}

void LaserBeamController::Activate()
{
    _laser->Activate();
}

void LaserBeamController::Deactivate()
{
    _laser->Deactivate();
}

void LaserBeamController::Fire(float damage, float damageModifier, float damageModifierDuration, ITarget& target)
{
    _laser->SetPositions(_laserStartPosition->GetPosition(), target.GetNode().GetPosition());
    target.TakeDamage(damage, DamageType::Energy, false);
    // A target that is not an enemy, such as a map object, gives null here and takes the damage
    // alone.
    auto* enemy = dynamic_cast<EnemyBaseController*>(&target);
    if (enemy != nullptr && enemy->ArmorType() != EnemyArmorType::NoArmor) {
        enemy->AddTempDamageModifierEffect(damageModifier, damageModifierDuration);
    }
}

} // namespace gridhold
