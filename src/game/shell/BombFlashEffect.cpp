/*
 * Plays a flash as a routine that starts anew on each activation and ends by deactivating its own
 * object.
 */
#include "game/shell/BombFlashEffect.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gridhold {

void BombFlashEffect::OnEnable()
{
    StartRoutine(Flash());
}

engine::Routine BombFlashEffect::Flash()
{
    GetNode().SetLocalPosition({});
    engine::Color color = _sprite->GetColor();
    float elapsed = 0.0f;
    // After 0.5 s of a 2 s fade alpha is 0.75. A fade time of 0 skips the loop, so nothing is
    // divided by it.
    while (elapsed < _fadeTime) {
        color.a = 1.0f - elapsed / _fadeTime;
        _sprite->SetColor(color);
        co_await engine::NextFrame {};
        elapsed += GetTime().DeltaTime();
    }
    color.a = 0.0f;
    _sprite->SetColor(color);
    GetSceneObject().SetActive(false);
}

} // namespace gridhold
