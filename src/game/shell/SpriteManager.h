#pragma once

#include "engine/scene/Component.h"
#include "game/shell/DetailsLevel.h"

#include <optional>
#include <string>
#include <string_view>

namespace gridhold {

// Answers the renderer's late requests for sprite atlases: which atlas to load for a tag. One
// manager lives for the whole run; a second one stays idle.
class SpriteManager : public engine::Component {
public:
    static constexpr std::string_view DesertAtlasTag = "DesertAtlas";

    // The low-detail atlas, by name.
    explicit SpriteManager(std::string low) : _low(std::move(low)) {}

    static SpriteManager* Instance() { return _instance; }

    static void SetDetailsLevel(DetailsLevel level);
    DetailsLevel GetDetailsLevel() const { return _size; }

    // The atlas that answers a request with this tag, or none.
    std::optional<std::string> RequestAtlas(std::string_view tag) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static SpriteManager* _instance;

    DetailsLevel _size = DetailsLevel::Normal;
    std::string _low;
};

} // namespace gridhold
