#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/common/GameplayObject.h"

namespace gridhold {

class Map;
class TileController;

// Base of the scene object that carries out one use of an ability. The abilities manager spawns
// one when the player selects the ability; a tile the kind accepts starts its effect, and the
// object reports when the effect is over. While registered, the units registry updates it every
// fixed step.
class AbilityBaseController : public GameplayObject {
public:
    // Raised when a tile was accepted and the effect began, and when the effect is over.
    engine::Event<AbilityBaseController&> OnApplied;
    engine::Event<AbilityBaseController&> OnFinished;

    virtual void UpdateAbility() = 0;
    // Returns to the idle state.
    virtual void Respawn() = 0;
    // Starts the effect on the tile; false when this kind refuses the tile.
    virtual bool ApplyAbilityToTile(TileController& tile) = 0;
    // The ability is selected: the road lights up while the player picks a tile.
    virtual void AfterInit();
    // The selection was dropped and the object went back to its pool.
    virtual void AfterDespawn();

    // The battlefield the ability acts on; null on a level without one.
    void Init(Map* map) { _map = map; }
    bool IsActive() const { return _isActive; }

protected:
    static constexpr engine::Color DefaultRoadIndicatorColor {1.0f, 0.85f, 0.2f, 1.0f};

    explicit AbilityBaseController(engine::Color roadIndicatorColor = DefaultRoadIndicatorColor)
        : _roadIndicatorColor(roadIndicatorColor)
    {
    }

    void InvokeAppliedEvent() { OnApplied.Raise(*this); }
    void InvokeFinishEvent() { OnFinished.Raise(*this); }
    void HighlightRoad(bool highlight);
    void SetActive(bool active) { _isActive = active; }

    Map* _map = nullptr;

private:
    engine::Color _roadIndicatorColor;
    bool _isActive = false;
};

} // namespace gridhold
