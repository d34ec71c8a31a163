#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace gridhold::engine {
class Node;
class Template;
}

namespace gridhold {

class RoadSelector;

// A marker on every road cell, hidden in normal play; they pop up tinted while the player
// chooses a road cell for an ability or a booster, and shrink away afterwards.
class MapRoadLayer : public engine::Component {
public:
    // Markers grow and shrink at this many scale units per real second.
    static constexpr float ScaleSpeed = 15.0f;

    // The template carries a RoadSelector.
    explicit MapRoadLayer(const engine::Template& indicator) : _indicator(&indicator) {}

    void AddIndicator(engine::Vector2 position);
    void ShowIndicators(engine::Color indicatorColor);
    void HideIndicators(engine::Color indicatorColor);

    bool IsShown() const { return _isShown; }
    const std::vector<RoadSelector*>& Indicators() const { return _indicators; }

private:
    void SetScale(engine::Vector3 scale);
    engine::Routine Show(engine::Color indicatorColor);
    engine::Routine Hide();
    engine::Routine ScaleTowards(engine::Vector3 from, engine::Vector3 to);

    const engine::Template* _indicator;
    std::vector<engine::Node*> _indicatorNodes;
    std::vector<RoadSelector*> _indicators;
    engine::RoutineId _routine = 0;
    bool _isShown = false;
    bool _canCancelHiding = false;
};

} // namespace gridhold
