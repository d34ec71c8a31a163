#pragma once

#include "engine/core/Vector.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/TimedBomb.h"

namespace gridhold {

class BombObjectController;

// A bomb placed on a road tile that explodes when its fuse has burnt down; the kinds decide
// what the blast does. The bang stays visible for a while before the object reports the end.
class TimedBombAbilityController : public AbilityBaseController {
public:
    struct Parts {
        BombObjectController* Bomb = nullptr;
        TimedBomb::Parts Bang;
    };

    void UpdateAbility() override;
    void Respawn() override;
    // Road tiles only.
    bool ApplyAbilityToTile(TileController& tile) override;

protected:
    explicit TimedBombAbilityController(Parts parts) : _bombObject(parts.Bomb), _bomb(std::move(parts.Bang)) {}

    void InitOnCreate() override;
    // Reads what the blast needs from the ability's specifications; returns the fuse seconds.
    virtual float ReadSpecs() = 0;
    virtual void HitEnemies(engine::Vector2 centre) = 0;

private:
    void Explode();

    BombObjectController* _bombObject;
    TimedBomb _bomb;
};

} // namespace gridhold
