#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "game/common/BaseBehaviour.h"

namespace gridhold::engine {
class SceneObject;
class SpriteRenderer;
}

namespace gridhold {

// The look of an enemy's energy shield: a white splash on every hit, a red one on critical
// hits, a blinking break and a fade when the enemy teleports. The enemy owns the numbers.
class EnemyShieldController : public BaseBehaviour {
public:
    struct Settings {
        engine::Color SplashActiveColor {1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color SplashCritialColor {1.0f, 0.0f, 0.0f, 1.0f};
        engine::Color SplashDisabledColor {1.0f, 1.0f, 1.0f, 0.0f};
        engine::Color SplashCriticalDisabledColor {1.0f, 0.0f, 0.0f, 0.0f};
        float SplashResetTime = 1.0f;
        float CriticalSplashResetTime = 1.0f;
        // Each visible and hidden phase of the break blinking.
        float OnTimer = 0.1f;
        float OffTimer = 0.1f;
        int CyclesCount = 2;
    };

    EnemyShieldController(engine::SpriteRenderer& shield, engine::SpriteRenderer& splash,
                          engine::SpriteRenderer& criticalSplash, Settings settings);

    // Shows the shield whole again (also on respawn).
    void Enable();
    void Reset() { Enable(); }
    void Flash(bool critical);
    // The shield broke: it blinks and disappears.
    void Disable();
    // The enemy teleports: the shield fades out.
    void Hide();
    void HideImmediately();

protected:
    void InitOnCreate() override;
    void OnUpdate() override;

private:
    void SetRenderersEnabled(bool enabled);
    void HideSplashes();
    engine::Routine BlinkAway();
    engine::Routine FadeAway();

    engine::SpriteRenderer* _spriteRenderer;
    engine::SpriteRenderer* _splashSpriteRenderer;
    engine::SpriteRenderer* _splashCriticalSpriteRenderer;
    engine::SceneObject* _flashObject = nullptr;
    engine::SceneObject* _criticalFlashObject = nullptr;
    Settings _settings;
    float _tsimple = 0.0f;
    float _tcritical = 0.0f;
    bool _isActive = false;
    bool _isCritical = false;
    engine::RoutineId _routine = 0;
};

} // namespace gridhold
