/*
 * Runs the wave banner as one coroutine over a text child that OnCreate makes. Show activates the
 * object, stops the running routine and starts a new one, which deactivates the object at its end.
 * The object's active flag is thus the whole shown state, and IsShown reads it.
 */
#include "game/ui/NewWaveController.h"

#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/OutlinedText.h"

#include <algorithm>

namespace gridhold {
namespace {

constexpr float FontSize = 110.0f;

} // namespace

void NewWaveController::OnCreate()
{
    _rectangle = GetSceneObject().GetComponent<engine::RectTransform>();
    engine::RectTransform& label = _rectangle->CreateChild("Text");
    label.Stretch();
    _waveLabel = &AddOutlinedText(label, FontSize);
    GetSceneObject().SetActive(false);
}

void NewWaveController::Init(const engine::Localization& texts)
{
    _wavePrefix = texts.Translate("GAMEPLAY_NEW_WAVE") + " ";
    StopRoutine(_routine);
    GetSceneObject().SetActive(false);
}

void NewWaveController::SetColor(const engine::Color& color)
{
    _waveLabel->SetColor(color);
}

void NewWaveController::Show(int waveValue)
{
    GetSceneObject().SetActive(true);
    // Without this the older routine would go on scaling and fading the same label, and would hide
    // the new banner early.
    StopRoutine(_routine);
    _waveLabel->SetText(_wavePrefix + std::to_string(waveValue));
    _routine = StartRoutine(Animate());
}

bool NewWaveController::IsShown() const
{
    return GetSceneObject().IsActiveSelf();
}

engine::Routine NewWaveController::Animate()
{
    // A banner replaced during its fade-out, or one that ran to its end, leaves the alpha below 1.
    _waveLabel->SetAlpha(1.0f);
    for (float t = 0.0f; t < 1.0f;) {
        _rectangle->SetScale({t, t});
        co_await engine::NextFrame {};
        // A frame of 0.1 s adds 0.1 / 0.5 = 0.2, so the growth takes five such frames; the cap
        // keeps a long frame from overshooting.
        t = std::min(t + GetTime().UnscaledDeltaTime() / AnimationTime, 1.0f);
    }
    // The loop ends on reaching 1 without applying it, so the full size is set here.
    _rectangle->SetScale({1.0f, 1.0f});
    co_await engine::WaitRealSeconds(FixedTime);
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame {};
        t = std::min(t + GetTime().UnscaledDeltaTime() / FadeOutTime, 1.0f);
        _waveLabel->SetAlpha(1.0f - t);
    }
    GetSceneObject().SetActive(false);
}

} // namespace gridhold
