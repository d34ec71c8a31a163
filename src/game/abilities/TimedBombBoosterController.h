#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/abilities/TimedBomb.h"

#include <string>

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
        TimedBomb::Parts Bang;
        std::string ApplySound;
        engine::Color RoadIndicatorColor {1.0f, 0.3f, 0.2f, 1.0f};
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

    engine::SceneObject* _bombPicture;
    engine::Color _roadIndicatorColor;
    TimedBomb _bomb;
};

} // namespace gridhold
