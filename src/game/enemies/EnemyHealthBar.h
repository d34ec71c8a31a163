#pragma once

#include "game/map/HealthBar.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// An enemy's health bar with its shield strip.
class EnemyHealthBar : public HealthBar {
public:
    EnemyHealthBar(engine::Node& healthInner, engine::Node& shieldInner) : _healthInner(&healthInner), _shieldInner(&shieldInner) {}

    // Both fractions from 0 to 1.
    void SetHealthAndShield(float healthValue, float currentShield);
    // The laser mark has no look of its own on the bar.
    void ShowModEffect() {}
    void HideModEffect() {}

private:
    engine::Node* _healthInner;
    engine::Node* _shieldInner;
};

} // namespace gridhold
