/*
 * Drives the look of an enemy's shield: splashes that light up on a hit and fade, and a shield
 * that vanishes by blinking, by fading or at once. Flash sets a splash's progress to 0, and
 * OnUpdate carries it to 1 and then switches the splash object off. Disable and Hide act only on
 * an active shield and share one routine slot, so starting either stops what ran there before.
 * InitOnCreate has to run first, since it fetches the splash objects that the other methods use.
 */
#include "game/enemies/EnemyShieldController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gridhold {
namespace {

constexpr float Done = 0.00001f;

engine::Color Blend(const engine::Color& a, const engine::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Moves a splash's fade on by one frame; true once it has faded completely.
bool FadeSplash(engine::SpriteRenderer& splash, float& progress, float resetTime, const engine::Color& faded, float deltaTime)
{
    progress = std::clamp(progress + deltaTime / resetTime, 0.0f, 1.0f);
    // Blends from the colour shown now, not from the hit colour, so the fade speeds up: at
    // progress 0.25, 0.5 and 0.75 the share of the hit colour left is 0.75, 0.375 and about 0.09.
    splash.SetColor(Blend(splash.GetColor(), faded, progress));
    return 1.0f - progress < Done;
}

} // namespace

EnemyShieldController::EnemyShieldController(engine::SpriteRenderer& shield, engine::SpriteRenderer& splash,
                                             engine::SpriteRenderer& criticalSplash, Settings settings)
    : _spriteRenderer(&shield), _splashSpriteRenderer(&splash), _splashCriticalSpriteRenderer(&criticalSplash),
      _settings(settings)
{
}

void EnemyShieldController::InitOnCreate()
{
    _flashObject = &_splashSpriteRenderer->GetSceneObject();
    _criticalFlashObject = &_splashCriticalSpriteRenderer->GetSceneObject();
    _splashSpriteRenderer->SetColor(_settings.SplashDisabledColor);
    _splashCriticalSpriteRenderer->SetColor(_settings.SplashCriticalDisabledColor);
    // Nothing fades until the first hit.
    _tsimple = 1.0f;
    _tcritical = 1.0f;
    Enable();
}

void EnemyShieldController::Enable()
{
    _isActive = true;
    HideSplashes();
    engine::Color color = _spriteRenderer->GetColor();
    // FadeAway ends with alpha at or below 0, so it must be restored for the shield to be seen
    // again.
    color.a = 1.0f;
    _spriteRenderer->SetColor(color);
    CachedSceneObject().SetActive(true);
    // HideImmediately can stop BlinkAway in its dark phase, which leaves the renderers off.
    SetRenderersEnabled(true);
}

// A new hit restarts the fade from full colour. A critical hit lights only its own splash and
// leaves a plain one fading.
void EnemyShieldController::Flash(bool critical)
{
    if (!_isActive) {
        return;
    }
    if (critical) {
        _isCritical = true;
        _criticalFlashObject->SetActive(true);
        _splashCriticalSpriteRenderer->SetColor(_settings.SplashCritialColor);
        _tcritical = 0.0f;
        return;
    }
    _flashObject->SetActive(true);
    _splashSpriteRenderer->SetColor(_settings.SplashActiveColor);
    _tsimple = 0.0f;
}

void EnemyShieldController::Disable()
{
    if (!_isActive) {
        return;
    }
    // Cleared before the blinking starts, so hits during it no longer flash and a second call
    // cannot restart it.
    _isActive = false;
    StopRoutine(_routine);
    _routine = StartRoutine(BlinkAway());
}

void EnemyShieldController::Hide()
{
    if (!_isActive) {
        return;
    }
    _isActive = false;
    HideSplashes();
    StopRoutine(_routine);
    _routine = StartRoutine(FadeAway());
}

// Has no active check, so it also cuts short a blink or fade already running.
void EnemyShieldController::HideImmediately()
{
    _isActive = false;
    HideSplashes();
    StopRoutine(_routine);
    CachedSceneObject().SetActive(false);
}

void EnemyShieldController::OnUpdate()
{
    const float deltaTime = GetTime().DeltaTime();
    if (_tsimple < 1.0f &&
        FadeSplash(*_splashSpriteRenderer, _tsimple, _settings.SplashResetTime, _settings.SplashDisabledColor, deltaTime)) {
        _flashObject->SetActive(false);
    }
    if (_isCritical && _tcritical < 1.0f &&
        FadeSplash(*_splashCriticalSpriteRenderer, _tcritical, _settings.CriticalSplashResetTime,
                   _settings.SplashCriticalDisabledColor, deltaTime)) {
        _criticalFlashObject->SetActive(false);
        _isCritical = false;
    }
}

void EnemyShieldController::SetRenderersEnabled(bool enabled)
{
    _spriteRenderer->SetEnabled(enabled);
    _splashSpriteRenderer->SetEnabled(enabled);
    _splashCriticalSpriteRenderer->SetEnabled(enabled);
}

void EnemyShieldController::HideSplashes()
{
    _flashObject->SetActive(false);
    _criticalFlashObject->SetActive(false);
}

engine::Routine EnemyShieldController::BlinkAway()
{
    for (int cycles = _settings.CyclesCount; cycles > 0; --cycles) {
        SetRenderersEnabled(false);
        // Waits whole frames: 0.1 seconds at 0.04 per frame takes three frames, or 0.12 seconds.
        for (float left = _settings.OffTimer; left > 0.0f; left -= GetTime().DeltaTime()) {
            co_await engine::NextFrame {};
        }
        SetRenderersEnabled(true);
        for (float left = _settings.OnTimer; left > 0.0f; left -= GetTime().DeltaTime()) {
            co_await engine::NextFrame {};
        }
    }
    HideSplashes();
    CachedSceneObject().SetActive(false);
}

engine::Routine EnemyShieldController::FadeAway()
{
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        // Alpha falls by 2 per second, so the fade lasts about half a second.
        alpha -= 2.0f * GetTime().DeltaTime();
        engine::Color color = _spriteRenderer->GetColor();
        color.a = alpha;
        _spriteRenderer->SetColor(color);
        co_await engine::NextFrame {};
    }
    CachedSceneObject().SetActive(false);
}

} // namespace gridhold
