#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// Keeps a background under the battlefield camera and scales it with the zoom, so that it always
// fills the view.
class FollowCameraController : public engine::Component {
protected:
    // After every update, so that the background is where the camera ended the frame.
    void OnLateUpdate() override;
};

} // namespace gridhold
