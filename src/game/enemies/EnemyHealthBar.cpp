/*
 * Draws both strips by scaling their inner nodes along x: 0.25 gives a quarter of full width.
 */
#include "game/enemies/EnemyHealthBar.h"

#include "engine/scene/Node.h"

namespace gridhold {

void EnemyHealthBar::SetHealthAndShield(float healthValue, float currentShield)
{
    _healthInner->SetLocalScale({healthValue, 1.0f, 1.0f});
    _shieldInner->SetLocalScale({currentShield, 1.0f, 1.0f});
}

} // namespace gridhold
