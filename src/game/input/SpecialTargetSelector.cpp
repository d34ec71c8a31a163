/*
 * Places the marker on a map object and runs one routine per corner, which moves that corner
 * between a near and a far point. The corners finish independently and are counted; the last one
 * starts the fade, and the fade ends in Hide. Hide also runs when the object reports itself
 * disabled, or when Show is called while a target is still set.
 */
#include "game/input/SpecialTargetSelector.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/map/MapObject.h"

#include <algorithm>

namespace gridhold {
namespace {

using engine::Vector3;

constexpr std::array<Vector3, 4> Directions {{{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}};
constexpr float ArrivalDistance = 0.00001f;

// The result is how far from its resting place a corner's near point lies. A 1x1 object leaves the
// switch and takes the 0.4 below, as would a size without a case.
float SizeFor(MapObjectSize size)
{
    switch (size) {
    case MapObjectSize::Simple_2X2: return 0.8f;
    case MapObjectSize::Simple_3X3: return 1.25f;
    case MapObjectSize::Simple_1X1: break;
    }
    return 0.4f;
}

void SetAlpha(engine::SpriteRenderer& renderer, float alpha)
{
    engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance)
{
    const Vector3 delta = to - from;
    const float distance = delta.Length();
    // Within reach the goal itself is returned, so a step cannot overshoot and an arrival is
    // exact. From y 1.6 towards 0.8 with a step of 0.1, the factor is 0.125 and the result 1.5.
    return distance <= maxDistance || distance == 0.0f ? to : from + delta * (maxDistance / distance);
}

} // namespace

// Recorded once, before an animation has moved the corners; read later, they would be wherever the
// last showing left them.
void SpecialTargetSelector::InitInternal()
{
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
        _restingPositions[piece] = _pieces[piece]->GetNode().GetLocalPosition();
    }
}

void SpecialTargetSelector::Show(MapObject& mapObject)
{
    // Drops the subscription to the previous object, whose end would otherwise hide the marker on
    // the new one.
    if (_targetObject != nullptr) {
        Hide();
    }
    _targetObject = &mapObject;
    _targetDestroyed = mapObject.Disabled().Subscribe([this](ITarget&) { Hide(); });
    _size = SizeFor(mapObject.Size());
    CachedNode().SetPosition(mapObject.CachedNode().GetPosition());
    CachedSceneObject().SetActive(true);
    // Every showing plays the whole animation again from full colour.
    _completedAnimations = 0;
    for (engine::SpriteRenderer* piece : _pieces) {
        SetAlpha(*piece, 1.0f);
    }
    SetAlpha(*_center, 1.0f);
    for (int piece = 0; piece < static_cast<int>(_pieces.size()); ++piece) {
        StartRoutine(AnimatePiece(piece));
    }
}

void SpecialTargetSelector::Hide()
{
    _targetDestroyed.Reset();
    _targetObject = nullptr;
    CachedSceneObject().SetActive(false);
}

// For a 2x2 object with corners resting at the centre, a corner starts 1.6 out, comes in to 0.8,
// then swings between 0.8 and 1.2. At 2 units a second the first leg takes about 0.4 s and each of
// the other fifteen about 0.2 s, roughly 3.4 s together. Arrivals count both ends, so sixteen make
// eight at each, and the last is at the far point.
engine::Routine SpecialTargetSelector::AnimatePiece(int piece)
{
    const auto index = static_cast<std::size_t>(piece);
    engine::Node& node = _pieces[index]->GetNode();
    const Vector3 direction = Directions[index];
    const Vector3 nearPoint = _restingPositions[index] + direction * _size;
    const Vector3 farPoint = _restingPositions[index] + direction * (_size * 1.5f);
    node.SetLocalPosition(direction * (_size * 2.0f));
    Vector3 goal = nearPoint;
    co_await engine::EndOfFrame {};
    int arrivals = 0;
    while (arrivals < Arrivals) {
        co_await engine::NextFrame {};
        const Vector3 position = MoveTowards(node.GetLocalPosition(), goal, PieceSpeed * GetTime().UnscaledDeltaTime());
        node.SetLocalPosition(position);
        if ((position - goal).Length() < ArrivalDistance) {
            ++arrivals;
            // The exact comparison works because goal is a copy of one of the two points, not a
            // computed position.
            goal = goal == nearPoint ? farPoint : nearPoint;
        }
    }
    PieceCompleted();
}

void SpecialTargetSelector::PieceCompleted()
{
    // Show resets the count, and only the fourth corner to finish matches it, so the fade starts
    // once per run.
    if (++_completedAnimations == static_cast<int>(_pieces.size())) {
        StartRoutine(FadeOut());
    }
}

engine::Routine SpecialTargetSelector::FadeOut()
{
    float elapsed = 0.0f;
    while (elapsed < CenterFadeTime) {
        co_await engine::NextFrame {};
        elapsed += GetTime().UnscaledDeltaTime();
        // The corners go faster than the centre: after 0.2 s they are at 0.5 and the centre at
        // 0.6. The clamp holds the corners at zero while the centre finishes.
        for (engine::SpriteRenderer* piece : _pieces) {
            SetAlpha(*piece, std::max(0.0f, 1.0f - elapsed / PiecesFadeTime));
        }
        SetAlpha(*_center, std::max(0.0f, 1.0f - elapsed / CenterFadeTime));
    }
    Hide();
}

} // namespace gridhold
