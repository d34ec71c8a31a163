/*
 * Runs one of two routines on a sprite: an endless blend between two colours, started by
 * activation, or a fade-out, started by Hide, that deactivates the object.
 */
#include "game/shell/FlashingSpriteController.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/ColorBlend.h"

#include <cmath>

namespace gridhold {

void FlashingSpriteController::OnEnable()
{
    // Both routines write the sprite's colour, so the running one is stopped before another
    // starts.
    StopRoutine(_routine);
    _routine = StartRoutine(Blend());
}

void FlashingSpriteController::Hide()
{
    StopRoutine(_routine);
    _routine = StartRoutine(FadeOut());
}

engine::Routine FlashingSpriteController::Blend()
{
    float elapsed = 0.0f;
    // At 1.5 s the phase is 1.5 and the blend 0.5, on the way back to the first colour.
    while (true) {
        // 0 → 1 → 0 over two blend times: a triangle wave.
        const float phase = std::fmod(elapsed / BlendSeconds, 2.0f);
        _sprite->SetColor(ColorBlend::Lerp(_colorA, _colorB, phase <= 1.0f ? phase : 2.0f - phase));
        co_await engine::NextFrame {};
        elapsed += GetTime().DeltaTime();
    }
}

engine::Routine FlashingSpriteController::FadeOut()
{
    engine::Color color = _sprite->GetColor();
    while (color.a >= 0.0f) {
        co_await engine::NextFrame {};
        color.a -= HideSpeed * GetTime().DeltaTime();
        // The local alpha may fall below zero, which ends the loop; the sprite gets it clamped.
        _sprite->SetColor({color.r, color.g, color.b, std::max(color.a, 0.0f)});
    }
    GetSceneObject().SetActive(false);
}

} // namespace gridhold
