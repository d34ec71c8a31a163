/*
 * Blinks the arrow through one routine that ramps the alpha of its sprites up and down. Creation
 * starts a blink without a callback; a later Show replaces the running one, and both Hide and the
 * end of the blink deactivate the object.
 */
#include "game/map/EnemyPathIndicator.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gridhold {

void EnemyPathIndicator::InitOnCreate()
{
    CachedSceneObject().GetComponentsInChildren(_renderers, true);
    Show({});
}

void EnemyPathIndicator::Show(std::function<void()> callback)
{
    CachedSceneObject().SetActive(true);
    SetAlpha(0.0f);
    // The old blink must stop first, or two routines would write the alpha in turn. A blink
    // stopped this way never reaches its callback.
    StopRoutine(_routine);
    _routine = StartRoutine(Blink(std::move(callback)));
}

void EnemyPathIndicator::Hide()
{
    StopRoutine(_routine);
    _routine = 0;
    CachedSceneObject().SetActive(false);
}

void EnemyPathIndicator::SetAlpha(float alpha)
{
    if (_renderers.empty()) {
        return;
    }
    // Every arrow sprite takes the first one's colour.
    engine::Color color = _renderers.front()->GetColor();
    color.a = alpha;
    for (engine::SpriteRenderer* renderer : _renderers) {
        renderer->SetColor(color);
    }
}

engine::Routine EnemyPathIndicator::Blink(std::function<void()> callback)
{
    for (int blink = 0; blink < BlinkCount; ++blink) {
        float alpha = 0.0f;
        while (alpha < 1.0f) {
            co_await engine::NextFrame {};
            // Alpha moves by 1 per second and is capped at both ends, so one blink takes about two
            // seconds.
            alpha = std::min(1.0f, alpha + GetTime().DeltaTime());
            SetAlpha(alpha);
        }
        while (alpha > 0.0f) {
            co_await engine::NextFrame {};
            alpha = std::max(0.0f, alpha - GetTime().DeltaTime());
            SetAlpha(alpha);
        }
    }
    if (callback) {
        callback();
    }
    Hide();
}

} // namespace gridhold
