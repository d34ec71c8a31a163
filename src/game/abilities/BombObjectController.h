#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "game/common/GameplayObject.h"

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

class TileController;

// The picture of a placed bomb with a bulb that blinks faster and faster until the explosion.
class BombObjectController final : public GameplayObject {
public:
    struct Settings {
        // Seconds before the first flash; each flash divides the wait by the devider.
        float StartFlashDelta = 1.0f;
        float FlashDeltaDevider = 2.0f;
        float FlashDuration = 0.1f;
        engine::Color NormalColor {1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color FlashColor {1.0f, 0.0f, 0.0f, 1.0f};
    };

    // Once the wait between flashes is this short the bulb stays lit.
    static constexpr float LastFlashDelta = 0.1f;

    BombObjectController(engine::SpriteRenderer& bulb, Settings settings) : _bulb(&bulb), _settings(settings) {}

    // Shows the bomb at the tile's centre and starts the blinking.
    void PlaceBomb(const TileController& tile);
    bool IsLightOn() const { return _isLightOn; }

private:
    engine::Routine Blink();
    void SetLight(bool on);

    engine::SpriteRenderer* _bulb;
    Settings _settings;
    float _currentTime = 0.0f;
    float _flashDelta = 0.0f;
    bool _isLightOn = false;
};

} // namespace gridhold
