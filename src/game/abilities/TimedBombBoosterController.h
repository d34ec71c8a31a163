#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/abilities/BoosterBaseController.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

// A booster bomb placed on a road tile that explodes when its fuse has burnt down; the kinds
// decide what the blast does. The road lights up while it is selected.
class TimedBombBoosterController : public BoosterBaseController {
public:
    struct Parts {
        engine::SceneObject* BombPicture = nullptr;
        // Shown at the explosion and hidden again when the object respawns.
        std::vector<engine::SceneObject*> ExplosionEffects;
        std::string ExplosionSound;
        std::string ApplySound;
        engine::Color RoadIndicatorColor {1.0f, 0.3f, 0.2f, 1.0f};
        // Seconds the explosion stays before the object goes back to its pool.
        float DespawnTimer = 2.0f;
    };

    void UpdateBooster() override;
    void Respawn() override;
    // Road tiles only.
    bool ApplyBoosterToTile(TileController& tile) override;
    void AfterInit() override;
    void AfterDespawn() override;

protected:
    TimedBombBoosterController(Parts parts, float timer);

    void InitOnCreate() override;
    virtual void HitEnemies(engine::Vector2 centre) = 0;

private:
    void Explode();
    void HighlightRoad(bool highlight);

    Parts _parts;
    const engine::AudioClip* _explosionSound = nullptr;
    float _timer;
    float _currentTime = 0.0f;
};

} // namespace gridhold
