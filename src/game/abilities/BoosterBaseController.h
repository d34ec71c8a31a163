#pragma once

#include "engine/core/Event.h"
#include "game/common/GameplayObject.h"

#include <string>

namespace gridhold::engine {
class AudioClip;
}

namespace gridhold {

class BoostersManager;
class Map;
class TileController;

// Base of the scene object that carries out one use of a booster. The boosters manager spawns
// one when the player selects the booster; a tile the kind accepts uses the booster up, and the
// object reports when its effect is over. While registered, the units registry updates it
// every fixed step.
class BoosterBaseController : public GameplayObject {
public:
    engine::Event<BoosterBaseController&> OnApplied;
    engine::Event<BoosterBaseController&> OnFinished;

    // Most boosters act once, when applied, and have nothing to do per step.
    virtual void UpdateBooster() {}
    virtual void Respawn() = 0;
    // Starts the effect on the tile; false when this kind refuses the tile.
    virtual bool ApplyBoosterToTile(TileController& tile) = 0;
    // The booster is selected.
    virtual void AfterInit() {}
    // The selection was dropped and the object went back to its pool.
    virtual void AfterDespawn() {}

    // The map is null on a level without one.
    void Init(Map* map, BoostersManager& boostersManager)
    {
        _map = map;
        _boostersManager = &boostersManager;
    }
    bool IsActive() const { return _isActive; }

protected:
    // The sound is optional: an empty name plays nothing.
    explicit BoosterBaseController(std::string applySound = {}) : _applySoundName(std::move(applySound)) {}

    void InitOnCreate() override;
    void InvokeAppliedEvent();
    void InvokeFinishEvent() { OnFinished.Raise(*this); }
    void SetActive(bool active) { _isActive = active; }

    Map* _map = nullptr;
    BoostersManager* _boostersManager = nullptr;

private:
    std::string _applySoundName;
    const engine::AudioClip* _applySound = nullptr;
    bool _isActive = false;
};

} // namespace gridhold
