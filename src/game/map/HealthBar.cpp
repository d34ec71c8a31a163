/*
 * Shows and hides the bar by activating its object and setting the alpha of the sprites collected
 * at creation. The active flag drops as soon as hiding begins, so IsActive is already false while
 * the bar still fades.
 */
#include "game/map/HealthBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void HealthBar::InitOnCreate()
{
    CachedSceneObject().GetComponentsInChildren(_renderers, true);
}

void HealthBar::Show()
{
    // A bar that is already active keeps its alpha.
    if (_isActive) {
        return;
    }
    _isActive = true;
    CachedSceneObject().SetActive(true);
    SetAlpha(1.0f);
}

void HealthBar::Hide()
{
    _isActive = false;
    // Deactivating also ends a running fade, which belongs to this object.
    CachedSceneObject().SetActive(false);
}

void HealthBar::HideWithAnimation()
{
    _isActive = false;
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(Fade());
}

void HealthBar::SetAlpha(float alpha)
{
    for (engine::SpriteRenderer* renderer : _renderers) {
        // Each sprite keeps its own colour; only the alpha is shared.
        engine::Color color = renderer->GetColor();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

engine::Routine HealthBar::Fade()
{
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        // Two units per second: with frames of 0.1 s alpha falls by 0.2 each and needs about five
        // frames.
        alpha -= 2.0f * GetTime().DeltaTime();
        SetAlpha(alpha);
        co_await engine::NextFrame {};
    }
    CachedSceneObject().SetActive(false);
}

} // namespace gridhold
