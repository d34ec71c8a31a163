/*
 * Places the range circle and grows it with a short tween that ignores the game's time scale. The
 * scale per world unit is worked out once at initialisation, so Show relies on that having run.
 */
#include "game/input/TowerSelector.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void TowerSelector::InitInternal()
{
    // A sprite 2 units wide gives 1, one 4 units wide gives 0.5. The diameter must not be zero.
    _normalizedScale = 1.0f / (_circleDiameter * 0.5f);
}

void TowerSelector::Show(engine::Vector2 point, float range)
{
    CachedNode().SetPosition(engine::Vector3(point));
    CachedSceneObject().SetActive(true);
    engine::Node& circle = _radiusIndicator->GetNode();
    // Shrunk at once, so the circle does not appear at its former size before the tween's first
    // step.
    circle.SetLocalScale({0.0f, 0.0f, 0.0f});
    const float scale = range * _normalizedScale;
    // A tween left from an earlier Show would keep writing its own scale to the same circle.
    _tween.Cancel();
    _tween = GetEngine().GetTweens().To(this, engine::Vector3 {0.0f, 0.0f, 0.0f}, engine::Vector3 {scale, scale, 1.0f},
                                        _animationTime, [&circle](engine::Vector3 value) { circle.SetLocalScale(value); });
    _tween.SetIgnoreTimeScale();
}

void TowerSelector::Hide()
{
    _tween.Cancel();
    CachedSceneObject().SetActive(false);
}

// The tween's callback refers to the circle's node, so it must not run on after the selector is
// gone.
void TowerSelector::OnDestroy()
{
    GetEngine().GetTweens().Cancel(this);
}

} // namespace gridhold
