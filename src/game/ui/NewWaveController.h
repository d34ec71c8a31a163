#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace gridhold::engine {
class Localization;
class RectTransform;
class UiText;
}

namespace gridhold {

// The banner that greets every wave: it pops up, stays and fades out, on real time, so it plays
// at the same pace paused, at normal or at double speed. A new wave's banner replaces a running
// one at once. Built on an element of the HUD; it makes its own text.
class NewWaveController final : public engine::Component {
public:
    static constexpr float AnimationTime = 0.5f;
    static constexpr float FixedTime = 3.0f;
    static constexpr float FadeOutTime = 0.5f;

    // Takes the translated prefix and hides the banner.
    void Init(const engine::Localization& texts);
    void SetColor(const engine::Color& color);
    // `waveValue` is the wave's number as players count (the first is 1).
    void Show(int waveValue);

    bool IsShown() const;
    const engine::UiText& Label() const { return *_waveLabel; }

protected:
    void OnCreate() override;

private:
    engine::Routine Animate();

    engine::RectTransform* _rectangle = nullptr;
    engine::UiText* _waveLabel = nullptr;
    engine::RoutineId _routine = 0;
    std::string _wavePrefix;
};

} // namespace gridhold
