#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gridhold::engine {
struct UiInspectorEntry;
}

namespace gridhold {

class GameplayCamera;
class Map;

// Lists the battlefield's tappable things for the interface inspector, under the interface: the
// free build cells ("Cell"), the towers ("Tower") and the standing map objects ("MapObject"),
// each with its screen rectangle as the camera shows it now.
class BattlefieldInspectorFeed final : public engine::Component {
public:
    explicit BattlefieldInspectorFeed(GameplayCamera& camera) : _camera(camera) {}

    // The entries of the battlefield as the map and the camera stand.
    void Collect(std::vector<engine::UiInspectorEntry>& entries);

protected:
    void OnCreate() override;

private:
    // The screen rectangle of the world rectangle from `min` to `max`.
    engine::Rect ScreenRect(engine::Vector2 min, engine::Vector2 max) const;

    GameplayCamera& _camera;
    engine::Subscription _feed;
};

} // namespace gridhold
