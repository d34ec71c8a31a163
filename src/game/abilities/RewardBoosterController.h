#pragma once

#include "engine/core/Event.h"
#include "game/abilities/BoosterBaseController.h"

#include <string>

namespace gridhold::engine {
class Animator;
class SceneObject;
}

namespace gridhold {

// A booster that pays at once on any tapped tile (extra lives, extra money) and then plays its
// animation; the kinds decide what is paid. A hint shows while it is selected.
class RewardBoosterController : public BoosterBaseController {
public:
    struct Parts {
        // Shown while the animation plays.
        engine::SceneObject* Inner = nullptr;
        engine::SceneObject* Tip = nullptr;
        engine::Animator* Animator = nullptr;
        std::string ApplySound;
    };

    static constexpr const char* PlayTrigger = "Play";

    void Respawn() override;
    // Every tile.
    bool ApplyBoosterToTile(TileController& tile) override;
    void AfterInit() override;
    void AfterDespawn() override;

    // The animation has played to its end.
    void FinishBooster();

protected:
    explicit RewardBoosterController(Parts parts);

    void InitOnCreate() override;
    virtual void Pay() = 0;

private:
    Parts _parts;
    int _playTrigger;
    engine::Subscription _clipFinished;
};

} // namespace gridhold
