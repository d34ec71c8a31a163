#pragma once

#include "engine/scene/Component.h"

namespace gridhold::engine {
class RectTransform;
class UiCanvas;
class UiImage;
}

namespace gridhold {

// The curtain every scene change runs behind: two leaves that close from the sides over a
// darkening background and open again, in real time. It sits on a canvas above everything.
class UILoaderController : public engine::Component {
public:
    static constexpr int SortOrder = 100;
    static constexpr float GateTransitionTime = 0.4f;

    // Builds the hidden gate on this object.
    void Build();

    // Each routine ends when the gate is fully closed or open.
    engine::Routine ShowGate();
    engine::Routine HideGate();
    void SetActive(bool active);
    bool IsClosed() const { return _closed; }
    engine::RectTransform& Root() const { return *_root; }

private:
    // Moves both leaves a share of the way to these targets each frame, until the share is 1.
    engine::Routine MoveLeaves(float target1, float target2, bool closing);

    engine::UiCanvas* _canvas = nullptr;
    engine::RectTransform* _root = nullptr;
    engine::RectTransform* _gate1 = nullptr;
    engine::RectTransform* _gate2 = nullptr;
    engine::UiImage* _background = nullptr;
    bool _closed = false;
};

} // namespace gridhold
