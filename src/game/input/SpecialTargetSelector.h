#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Routine.h"
#include "game/input/BaseSelector.h"
#include "game/map/IMapObjectMarker.h"

#include <array>

namespace gridhold::engine {
class SceneObject;
class SpriteRenderer;
}

namespace gridhold {

class MapObject;

// The four-cornered marker around a map object that an objective asks the player to destroy:
// the corners pulse outwards and back sixteen times, then the marker fades and hides, all in
// real time. It hides at once when its object is destroyed.
class SpecialTargetSelector : public BaseSelector, public IMapObjectMarker {
public:
    static constexpr int Arrivals = 16;
    // World units per real second.
    static constexpr float PieceSpeed = 2.0f;
    static constexpr float PiecesFadeTime = 0.4f;
    static constexpr float CenterFadeTime = 0.5f;

    // Up, down, left, right.
    using Pieces = std::array<engine::SpriteRenderer*, 4>;

    SpecialTargetSelector(Pieces pieces, engine::SpriteRenderer& center) : _pieces(pieces), _center(&center) {}

    void Show(MapObject& mapObject) override;
    void Hide() override;

    float Size() const { return _size; }
    bool HasTarget() const { return _targetObject != nullptr; }

protected:
    // No manager owns this marker: it initialises itself.
    void InitOnCreate() override { Init(); }
    void InitInternal() override;

private:
    engine::Routine AnimatePiece(int piece);
    engine::Routine FadeOut();
    void PieceCompleted();

    Pieces _pieces;
    engine::SpriteRenderer* _center;
    std::array<engine::Vector3, 4> _restingPositions {};
    MapObject* _targetObject = nullptr;
    engine::Subscription _targetDestroyed;
    float _size = 0.5f;
    int _completedAnimations = 0;
};

} // namespace gridhold
