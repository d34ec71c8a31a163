#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace gridhold::engine {
class CanvasGroup;
class Localization;
class RectTransform;
class UiText;
}

namespace gridhold {

class SimpleTipsRotation;

// The hint shown on the closed gate while a scene loads: the rotation's next tip, faded in after
// a short pause and out as the gate opens, in real time.
class UILoaderTip : public engine::Component {
public:
    static constexpr float ShowDelay = 0.25f;
    static constexpr float ShowAnimationTime = 0.25f;
    static constexpr float HideAnimationTime = 0.25f;

    // Builds the hidden tip under the gate's root.
    void Build(engine::RectTransform& parent);
    // Where the tips come from; without a rotation the tip stays hidden.
    void SetTips(SimpleTipsRotation* tips, const engine::Localization* texts);

    void ShowTip();
    void HideTip();
    const engine::UiText& Text() const { return *_text; }

protected:
    void OnDestroy() override;

private:
    engine::RectTransform* _panel = nullptr;
    engine::UiText* _text = nullptr;
    engine::CanvasGroup* _group = nullptr;
    SimpleTipsRotation* _tips = nullptr;
    const engine::Localization* _texts = nullptr;
};

} // namespace gridhold
