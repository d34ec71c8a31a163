#include "game/shell/SpriteManager.h"

#include "engine/scene/Engine.h"

namespace gridhold {

SpriteManager* SpriteManager::_instance = nullptr;

void SpriteManager::OnCreate()
{
    if (_instance != nullptr) {
        return;
    }
    _instance = this;
    GetEngine().GetScenes().MakePersistent(GetSceneObject());
}

void SpriteManager::OnDestroy()
{
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SpriteManager::SetDetailsLevel(DetailsLevel level)
{
    if (_instance != nullptr) {
        _instance->_size = level;
    }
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
