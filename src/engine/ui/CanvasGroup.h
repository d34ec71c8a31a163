#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace gridhold::engine {

// Settings shared by an element and everything below it: an alpha that multiplies the colours
// (fading a whole panel), whether its buttons take clicks, and whether it catches pointers at
// all (a panel that does not lets taps through to what lies under it). Nested groups combine.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace gridhold::engine
