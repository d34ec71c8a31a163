#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

// A small bubble that pops up for three seconds to say why something cannot be chosen. While a
// showing runs, further showings are ignored.
class UIPopupTip : public engine::Component {
public:
    static constexpr float ScaleTime = 0.2f;
    static constexpr float ShowSeconds = 3.0f;

    static UIPopupTip& Create(engine::RectTransform& parent, engine::Vector2 position);

    void Show();
    void HideInstantly();
    void SetText(const std::string& text);
    bool IsShowing() const;
    const engine::UiText& Text() const { return *_textLabel; }

private:
    engine::UiText* _textLabel = nullptr;
    bool _isLockShowed = false;
};

} // namespace gridhold
