/*
 * Measures and places a line of children with the same axis-neutral arithmetic for rows and
 * columns: "along" runs with the direction, "across" is the other axis. PreferredSize adds the
 * children up for a fitter that wants to size the group, and may resize children that fit their
 * own content. ArrangeChildren works the other way, from the group's current size to the place of
 * each child. Both take the same set of children from CollectChildren, so measuring and placing
 * agree on who counts.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gridhold::engine {
namespace {

// The alignment as shares of the free room: 0 left or bottom, 1 right or top.
Vector2 AlignmentShares(LayoutGroup::Alignment alignment)
{
    // The enumerators run row by row, three to a row, so their order matters: MiddleRight is 5,
    // which gives column 5 % 3 = 2, a share of 1, and row 5 / 3 = 1, a share of 0.5.
    const int index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {column, row};
}

} // namespace

void LayoutGroup::CollectChildren(const RectTransform& self, std::vector<RectTransform*>& children)
{
    const SceneObject& object = self.GetSceneObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (child.IsActiveSelf() && !child.IsDestroyed()) {
            if (auto* rect = child.GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
}

Vector2 LayoutGroup::PreferredSize(RectTransform& self, const LayoutContext& context) const
{
    std::vector<RectTransform*> children;
    CollectChildren(self, children);
    const LayoutContext inner {context.Screen, context.Measurer, self.GetSize(), self.GetScreenRect()};
    float along = 0.0f;
    float across = 0.0f;
    for (RectTransform* child : children) {
        // A child sized by its own content is fitted first, so the group holds its final size.
        if (auto* fitter = child->GetSceneObject().GetComponent<ContentSizeFitter>()) {
            fitter->FitSelf(*child, inner);
        }
        const Vector2 size = child->GetSize();
        along += _direction == Direction::Horizontal ? size.x : size.y;
        across = std::max(across, _direction == Direction::Horizontal ? size.y : size.x);
    }
    // The gaps are one fewer than the children. Without the lower bound of 1, an empty group would
    // wrap the unsigned count around to a huge number.
    along += _spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    if (_direction == Direction::Horizontal) {
        return {along + _padding.Left + _padding.Right, across + _padding.Top + _padding.Bottom};
    }
    return {across + _padding.Left + _padding.Right, along + _padding.Top + _padding.Bottom};
}

void LayoutGroup::ArrangeChildren(RectTransform& self, const LayoutContext&)
{
    std::vector<RectTransform*> children;
    CollectChildren(self, children);
    if (children.empty()) {
        return;
    }
    const Vector2 size = self.GetSize();
    const Vector2 inner {size.x - _padding.Left - _padding.Right, size.y - _padding.Top - _padding.Bottom};
    const bool horizontal = _direction == Direction::Horizontal;
    const float count = static_cast<float>(children.size());
    const float spacingTotal = _spacing * (count - 1.0f);
    const bool controlAlong = horizontal ? _controlWidth : _controlHeight;
    const bool controlAcross = horizontal ? _controlHeight : _controlWidth;
    const float innerAlong = horizontal ? inner.x : inner.y;
    const float innerAcross = horizontal ? inner.y : inner.x;

    // Each entry is (along, across), not (x, y); the loop below turns it back for columns.
    std::vector<Vector2> sizes;
    float total = spacingTotal;
    for (RectTransform* child : children) {
        const Vector2 own = child->GetSize();
        float along = horizontal ? own.x : own.y;
        float across = horizontal ? own.y : own.x;
        if (controlAlong) {
            // The gaps come off before the room is shared: 320 inside the padding, three children
            // and a spacing of 10 give (320 - 20) / 3 = 100 each. Gaps wider than the room give 0,
            // not a negative size.
            along = std::max(0.0f, (innerAlong - spacingTotal) / count);
        }
        if (controlAcross) {
            across = innerAcross;
        }
        total += along;
        sizes.push_back({along, across});
    }

    const Vector2 shares = AlignmentShares(_alignment);
    // Rows run left to right and columns top to bottom, as the eye reads them.
    const float alongShare = horizontal ? shares.x : 1.0f - shares.y;
    const float acrossShare = horizontal ? shares.y : shares.x;
    float cursor = (innerAlong - total) * alongShare;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float along = sizes[i].x;
        const float across = sizes[i].y;
        const float acrossStart = (innerAcross - across) * acrossShare;
        Vector2 lowerLeft;
        Vector2 childSize;
        if (horizontal) {
            lowerLeft = {_padding.Left + cursor, _padding.Bottom + acrossStart};
            childSize = {along, across};
        } else {
            // The y axis points up while a column fills downwards, so the cursor is taken off the
            // top edge: height 200, top padding 10, cursor 0 and a child 50 tall put its lower
            // edge at 140.
            lowerLeft = {_padding.Left + acrossStart, size.y - _padding.Top - cursor - along};
            childSize = {across, along};
        }
        // With both anchors on the group's lower-left corner the size delta is the whole size, and
        // positions count from that corner.
        child.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        child.SetSizeDelta(childSize);
        const Vector2 pivot = child.GetPivot();
        // The anchored position places the pivot, not the corner.
        child.SetAnchoredPosition({lowerLeft.x + childSize.x * pivot.x, lowerLeft.y + childSize.y * pivot.y});
        cursor += along + _spacing;
    }
}

} // namespace gridhold::engine
