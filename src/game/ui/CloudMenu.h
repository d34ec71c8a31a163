#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace gridhold::engine {
class CanvasGroup;
class RectTransform;
} // namespace gridhold::engine

namespace gridhold {

// A small menu that pops up next to a cell of the battlefield: it scales in and out in real time
// (so it also runs while the game is paused), and sits above the cell, or below it where the top
// of the screen is too near, always wholly inside the safe area.
class CloudMenu final : public engine::Component {
public:
    static constexpr float AnimationTime = 0.1f;
    // Canvas units between the cell's edge and the cloud.
    static constexpr float Gap = 12.0f;

    enum class Phase { Hidden, Opening, Open, Closing };

    // A hidden cloud of the given size (canvas units) on the parent, which covers the screen.
    static CloudMenu& Create(engine::RectTransform& parent, std::string name, engine::Vector2 size);

    // Where the cloud's centre goes for a cell whose centre is at `cell` with half its height
    // `cellHalfHeight`, all in the parent's units from its lower-left corner, inside `safeArea`.
    // A cloud larger than the safe area is centred on it.
    static engine::Vector2 PlaceNextTo(engine::Vector2 cell, float cellHalfHeight, engine::Vector2 size,
                                       const engine::Rect& safeArea);

    void MoveTo(engine::Vector2 centre);
    void SetSize(engine::Vector2 size);
    // Scales in from nothing; the buttons take no press until it is fully open.
    void Show();
    // Scales out from wherever the cloud is, and calls `hidden` once it is gone.
    void Hide(std::function<void()> hidden);

    Phase GetPhase() const { return _phase; }
    // Still scaling in or out.
    bool IsLocked() const { return _phase == Phase::Opening || _phase == Phase::Closing; }
    engine::RectTransform& Rect() const { return *_rect; }

protected:
    void OnDestroy() override;

private:
    void ScaleTo(float scale, std::function<void()> done);

    engine::RectTransform* _rect = nullptr;
    engine::CanvasGroup* _group = nullptr;
    Phase _phase = Phase::Hidden;
    float _scale = 0.0f;
};

} // namespace gridhold
