#pragma once

#include "engine/scene/Component.h"
#include "game/shell/DetailsLevel.h"

#include <optional>
#include <string>
#include <string_view>

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

// Answers the renderer's late requests for sprite atlases: which atlas to load for a tag. One
// manager lives in its engine's persistent scene for the whole run; a second one stays idle.
class SpriteManager : public engine::Component {
public:
    static constexpr std::string_view DesertAtlasTag = "DesertAtlas";

    // The low-detail atlas, by name.
    explicit SpriteManager(std::string low) : _low(std::move(low)) {}

    // The engine's manager, or null when none was made.
    static SpriteManager* Instance(engine::Engine& engine);

    void SetDetailsLevel(DetailsLevel level) { _size = level; }
    DetailsLevel GetDetailsLevel() const { return _size; }

    // The atlas that answers a request with this tag, or none.
    std::optional<std::string> RequestAtlas(std::string_view tag) const;

protected:
    void OnCreate() override;

private:
    DetailsLevel _size = DetailsLevel::Normal;
    std::string _low;
};

} // namespace gridhold
