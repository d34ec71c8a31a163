/*
 * Placing the bomb resets light, clock and wait, then a routine stepped once a frame flashes the
 * bulb at shrinking intervals.
 */
#include "game/abilities/BombObjectController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/map/TileController.h"

namespace gridhold {

void BombObjectController::PlaceBomb(const TileController& tile)
{
    Activate();
    CachedNode().SetPosition(engine::Vector3(tile.Position()));
    SetLight(false);
    _currentTime = 0.0f;
    _flashDelta = _settings.StartFlashDelta;
    StartRoutine(Blink());
}

engine::Routine BombObjectController::Blink()
{
    // With the default settings the waits are 1, 0.5, 0.25 and 0.125 seconds; the fourth flash
    // cuts the wait to 0.0625, which ends the loop with the bulb lit.
    while (_flashDelta > LastFlashDelta) {
        if (_isLightOn && _currentTime >= _settings.FlashDuration) {
            SetLight(false);
        } else if (!_isLightOn && _currentTime >= _flashDelta) {
            SetLight(true);
            // The next wait counts from here, so it includes the flash itself.
            _currentTime = 0.0f;
            _flashDelta /= _settings.FlashDeltaDevider;
        }
        _currentTime += GetTime().DeltaTime();
        co_await engine::NextFrame {};
    }
}

void BombObjectController::SetLight(bool on)
{
    _isLightOn = on;
    _bulb->SetColor(on ? _settings.FlashColor : _settings.NormalColor);
}

} // namespace gridhold
