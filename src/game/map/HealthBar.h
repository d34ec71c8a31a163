#pragma once

#include "engine/scene/Routine.h"
#include "game/common/BaseBehaviour.h"

#include <vector>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// A bar over a unit or a map object. It is shown at once and hidden at once or with a short
// fade; what it shows is up to the bars derived from it.
class HealthBar : public BaseBehaviour {
public:
    bool IsActive() const { return _isActive; }

    void Show();
    void Hide();
    // Fades out over half a second of game time, then hides; a second call restarts the fade.
    void HideWithAnimation();

protected:
    void InitOnCreate() override;

private:
    void SetAlpha(float alpha);
    engine::Routine Fade();

    bool _isActive = false;
    std::vector<engine::SpriteRenderer*> _renderers;
    engine::RoutineId _fadeRoutine = 0;
};

} // namespace gridhold
