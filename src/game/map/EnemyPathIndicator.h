#pragma once

#include "engine/scene/Routine.h"
#include "game/common/BaseBehaviour.h"

#include <functional>
#include <vector>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// An arrow at the entry of an enemy path. It blinks three times when the level starts, in game
// time so a pause holds it, and then disappears.
class EnemyPathIndicator : public BaseBehaviour {
public:
    static constexpr int BlinkCount = 3;

    void Show(std::function<void()> callback);
    void Hide();

protected:
    void InitOnCreate() override;

private:
    void SetAlpha(float alpha);
    engine::Routine Blink(std::function<void()> callback);

    std::vector<engine::SpriteRenderer*> _renderers;
    engine::RoutineId _routine = 0;
};

} // namespace gridhold
