/*
 * Composes transforms by recursing up the parent chain on every call; nothing is cached, so a
 * change to a parent shows at once. World setters convert through the parent and store only local
 * values. Points are scaled, rotated and then translated on the way out, and the inverse undoes
 * these steps in reverse.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace gridhold::engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void Node::SetPosition(Vector3 position)
{
    const Node* parent = GetParent();
    _localPosition = parent == nullptr ? position : parent->InverseTransformPoint(position);
}

float Node::GetRotation() const
{
    const Node* parent = GetParent();
    return parent == nullptr ? _localRotation : parent->GetRotation() + _localRotation;
}

void Node::SetRotation(float degrees)
{
    const Node* parent = GetParent();
    // Under a parent at 30 degrees, a world rotation of 90 is stored as 60; angles are not
    // wrapped.
    _localRotation = parent == nullptr ? degrees : degrees - parent->GetRotation();
}

Vector3 Node::GetScale() const
{
    const Node* parent = GetParent();
    if (parent == nullptr) {
        return _localScale;
    }
    const Vector3 parentScale = parent->GetScale();
    return {parentScale.x * _localScale.x, parentScale.y * _localScale.y, parentScale.z * _localScale.z};
}

Vector3 Node::TransformPoint(Vector3 localPoint) const
{
    const Vector2 scaled {localPoint.x * _localScale.x, localPoint.y * _localScale.y};
    const Vector2 rotated = Rotate(scaled, _localRotation);
    // Local (1, 0) with scale 2, rotation 90 and position (5, 5) comes to about (5, 7) in the
    // parent's space.
    const Vector3 inParent {rotated.x + _localPosition.x, rotated.y + _localPosition.y,
                            localPoint.z * _localScale.z + _localPosition.z};
    const Node* parent = GetParent();
    return parent == nullptr ? inParent : parent->TransformPoint(inParent);
}

Vector3 Node::InverseTransformPoint(Vector3 worldPoint) const
{
    const Node* parent = GetParent();
    // Ancestors are undone first, from the root down, because this node's values are relative to
    // its parent.
    const Vector3 inParent = parent == nullptr ? worldPoint : parent->InverseTransformPoint(worldPoint);
    const Vector2 rotated = Rotate(Vector2 {inParent.x - _localPosition.x, inParent.y - _localPosition.y}, -_localRotation);
    // A zero scale cannot be inverted, so that axis yields 0 instead of infinity or NaN.
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(rotated.x, _localScale.x), divide(rotated.y, _localScale.y),
            divide(inParent.z - _localPosition.z, _localScale.z)};
}

Vector2 Node::Right() const
{
    return Rotate({1.0f, 0.0f}, GetRotation());
}

Vector2 Node::Up() const
{
    return Rotate({0.0f, 1.0f}, GetRotation());
}

} // namespace gridhold::engine
