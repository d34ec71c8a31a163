/*
 * Converts between the stored pivot position and size delta and the offsets of the two corners,
 * and works out the actual size by asking up the chain of parents on every call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace gridhold::engine {

Vector2 RectTransform::GetOffsetMin() const
{
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::GetOffsetMax() const
{
    return {_anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 change = offset - GetOffsetMin();
    // Raising the lower-left corner shrinks the element, and the pivot moves just enough to leave
    // the upper-right corner where it was. With a pivot of 0.5 and a change of 20, the size drops
    // by 20 and the position rises by 10, so the other corner moves by 10 - 10 = 0.
    _sizeDelta -= change;
    _anchoredPosition += Vector2 {change.x * (1.0f - _pivot.x), change.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - GetOffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2 {change.x * _pivot.x, change.y * _pivot.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top)
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsetMin({left, bottom});
    // Right and top are insets, so they turn negative as offsets from the upper-right anchor. Each
    // setter keeps the opposite corner, so this one does not undo the one before.
    SetOffsetMax({-right, -top});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position)
{
    SetAnchors(anchor, anchor);
    _pivot = anchor;
    _sizeDelta = size;
    _anchoredPosition = position;
}

RectTransform* RectTransform::GetParentRect() const
{
    const SceneObject* parent = GetSceneObject().GetParent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const
{
    const RectTransform* parent = GetParentRect();
    // Without a parent rectangle the anchors span nothing and the size is the size delta alone.
    const Vector2 parentSize = parent != nullptr ? parent->GetSize() : Vector2 {};
    const Vector2 size {(_anchorMax.x - _anchorMin.x) * parentSize.x + _sizeDelta.x,
                        (_anchorMax.y - _anchorMin.y) * parentSize.y + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectTransform& RectTransform::CreateChild(std::string name)
{
    return GetSceneObject().CreateChild(std::move(name)).AddComponent<RectTransform>();
}

} // namespace gridhold::engine
