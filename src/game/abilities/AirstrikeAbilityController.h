#pragma once

#include "engine/core/Vector.h"
#include "game/abilities/AbilityBaseController.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class AudioClip;
class SceneObject;
}

namespace gridhold {

class AirStrike;
class FlashingSpriteController;

// A plane that crosses the map along the row of the tapped tile, from beyond the left border
// to beyond the right one, and drops a bomb at each of the ability's drop points on the way.
class AirstrikeAbilityController final : public AbilityBaseController {
public:
    struct Parts {
        engine::SceneObject* AirPlane = nullptr;
        // Marks the tapped tile until the plane passes its last drop point.
        FlashingSpriteController* TargetPoint = nullptr;
        std::string ExplosionSound;
    };

    // Squared distance under which the plane stands on its target.
    static constexpr float ArrivalEpsilon = 1e-10f;
    static constexpr const char* ExplosionEffect = "enemy_explosion_medium";
    static constexpr int ExplosionParticles = 10;

    AirstrikeAbilityController(const AirStrike& config, Parts parts);

    void UpdateAbility() override;
    void Respawn() override;
    // Any tile without a tower or a map object on it.
    bool ApplyAbilityToTile(TileController& tile) override;

protected:
    void InitOnCreate() override;

private:
    engine::Vector2 PlanePosition() const;
    // Straight towards the target, never beyond it.
    void MovePlaneTowards(engine::Vector2 target, float distance);
    void DropBomb(engine::Vector2 point);

    const AirStrike& _abilityConfig;
    Parts _parts;
    const engine::AudioClip* _explosionSound = nullptr;
    float _damage = 0.0f;
    float _range = 0.0f;
    float _speed = 0.0f;
    // The drop points, then the finish point beyond the right border.
    std::vector<engine::Vector2> _flightPoints;
    std::size_t _pointIndex = 0;
};

} // namespace gridhold
