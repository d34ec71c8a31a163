#include "game/shell/SpriteManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace gridhold {

SpriteManager* SpriteManager::Instance(engine::Engine& engine)
{
    return engine.GetScenes().GetPersistentScene().FindComponent<SpriteManager>(true);
}

void SpriteManager::OnCreate()
{
    if (Instance(GetEngine()) != nullptr) {
        return;
    }
    GetEngine().GetScenes().MakePersistent(GetSceneObject());
}

std::optional<std::string> SpriteManager::RequestAtlas(std::string_view tag) const
{
    // The desert atlas is the only one loaded late; the low-detail atlas serves it.
    if (tag == DesertAtlasTag) {
        return _low;
    }
    return std::nullopt;
}

} // namespace gridhold
