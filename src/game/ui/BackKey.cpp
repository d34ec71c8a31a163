#include "game/ui/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/shell/SceneLoader.h"

namespace gridhold {

void BackKey::OnUpdate()
{
    if (GetEngine().GetInput().GetKeyDown(engine::Key::Escape)) {
        Back();
    }
}

void BackKey::Back()
{
    if (const SceneLoader* loader = SceneLoader::Find(GetEngine()); loader != nullptr && loader->InProgress()) {
        return;
    }
    StepBack();
}

} // namespace gridhold
