/*
 * Places a marker at a point, fades it in, holds it and fades it out again. Show starts a routine
 * for this and keeps its handle, through which a later Show or Hide can stop it.
 */
#include "game/input/LockSelector.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void LockSelector::Show(engine::Vector2 point)
{
    CachedNode().SetPosition(engine::Vector3(point));
    CachedSceneObject().SetActive(true);
    if (_showRoutine) {
        // The earlier run is stopped so that two fades never set the alpha by turns.
        StopRoutine(*_showRoutine);
    }
    _showRoutine = StartRoutine(ShowRoutine());
}

void LockSelector::Hide()
{
    CachedSceneObject().SetActive(false);
    if (_showRoutine) {
        StopRoutine(*_showRoutine);
        _showRoutine.reset();
    }
}

void LockSelector::SetAlpha(float alpha)
{
    engine::Color color = _spriteRenderer->GetColor();
    color.a = alpha;
    _spriteRenderer->SetColor(color);
}

engine::Routine LockSelector::ShowRoutine()
{
    float alpha = 0.0f;
    SetAlpha(alpha);
    while (alpha < 1.0f) {
        co_await engine::NextFrame {};
        // Unscaled time keeps the fade independent of the game's speed. With a ShowTime of 0.2, a
        // frame of 0.05 seconds adds 0.25.
        alpha = std::min(1.0f, alpha + GetTime().UnscaledDeltaTime() / _timings.ShowTime);
        SetAlpha(alpha);
    }
    co_await engine::WaitRealSeconds {_timings.Timeout};
    while (alpha > 0.0f) {
        co_await engine::NextFrame {};
        alpha -= GetTime().UnscaledDeltaTime() / _timings.HideTime;
        SetAlpha(std::max(alpha, 0.0f));
    }
    // The handle is dropped first, so that Hide does not stop the very routine calling it.
    _showRoutine.reset();
    Hide();
}

} // namespace gridhold
