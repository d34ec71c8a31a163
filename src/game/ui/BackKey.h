#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// The back key (Escape on a desktop, the phone's back key) as a scene routes it. A press while a
// scene loads does nothing.
class BackKey : public engine::Component {
public:
    void Back();

protected:
    void OnUpdate() final;
    // What a press does in this scene.
    virtual void StepBack() = 0;
};

} // namespace gridhold
