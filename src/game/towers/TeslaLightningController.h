#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

class ITarget;
class SimpleLightning;

// One arc of a Tesla level: it slows its target and then shocks it with energy.
class TeslaLightningController final : public GameplayObject {
public:
    TeslaLightningController(engine::Node& teslaStartPosition, SimpleLightning& lightning);

    void Activate() override;
    void Deactivate() override;
    void Fire(float damage, float speedModifier, float speedModifierDuration, ITarget& target);

private:
    engine::Node* _teslaStartPosition;
    SimpleLightning* _lightning;
};

} // namespace gridhold
