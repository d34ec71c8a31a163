#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Routine.h"
#include "game/input/BaseSelector.h"

#include <optional>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// The lock on a cell where nothing can be built: it fades in, stays a moment, fades out and
// hides, in real time.
class LockSelector : public BaseSelector {
public:
    struct Timings {
        float ShowTime = 0.15f;
        float Timeout = 0.6f;
        float HideTime = 0.3f;
    };

    LockSelector(engine::SpriteRenderer& spriteRenderer, Timings timings) : _spriteRenderer(&spriteRenderer), _timings(timings) {}

    void Show(engine::Vector2 point);
    void Hide();

private:
    engine::Routine ShowRoutine();
    void SetAlpha(float alpha);

    engine::SpriteRenderer* _spriteRenderer;
    Timings _timings;
    std::optional<engine::RoutineId> _showRoutine;
};

} // namespace gridhold
