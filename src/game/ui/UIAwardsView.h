#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class AppServices;

// The campaign's results at a glance: a row per level with its best Normal stars and its Heroic
// and Iron wins, refreshed each time it is shown.
class UIAwardsView final : public engine::Component {
public:
    static UIAwardsView& Create(engine::RectTransform& area, AppServices& app);

    struct Row {
        engine::UiText* Normal = nullptr;
        engine::UiText* Heroic = nullptr;
        engine::UiText* Iron = nullptr;
    };
    const std::vector<Row>& Rows() const { return _rows; }

protected:
    void OnEnable() override;

private:
    AppServices* _app = nullptr;
    std::vector<Row> _rows;
};

} // namespace gridhold
