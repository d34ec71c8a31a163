#include "game/input/FollowCameraController.h"

#include "engine/scene/Node.h"
#include "game/input/GameplayCamera.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

void FollowCameraController::OnLateUpdate()
{
    // Looked up each frame: the camera is set up by the level controller, which may start after
    // this component.
    const LevelWorld* world = LevelWorld::Of(*this);
    const GameplayCamera* camera = world != nullptr ? world->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const engine::Vector2 position = camera->GetVector2Position();
    GetNode().SetPosition({position.x, position.y, 0.0f});
    GetNode().SetLocalScale(camera->GetCurrentScale());
}

} // namespace gridhold
