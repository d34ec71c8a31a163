#pragma once

#include "engine/ui/LayoutController.h"

#include <vector>

namespace gridhold::engine {

// Lines its active children up in a row (left to right) or a column (top to bottom) inside its
// padding, `Spacing` apart, the whole line placed in the rectangle by the alignment. Children
// keep their own sizes unless the group controls them: then they share the main axis equally
// or fill the cross axis.
class LayoutGroup : public LayoutController {
public:
    enum class Direction { Horizontal, Vertical };
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    struct Padding {
        float Left = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    float GetSpacing() const { return _spacing; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    const Padding& GetPadding() const { return _padding; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    Alignment GetAlignment() const { return _alignment; }
    // Whether the group sets its children's width and height.
    void SetControlChildSize(bool width, bool height)
    {
        _controlWidth = width;
        _controlHeight = height;
    }

    // The size that holds the children as they are, with padding and spacing.
    Vector2 PreferredSize(RectTransform& self, const LayoutContext& context) const;

    void ArrangeChildren(RectTransform& self, const LayoutContext& context) override;

private:
    static void CollectChildren(const RectTransform& self, std::vector<RectTransform*>& children);

    Direction _direction = Direction::Horizontal;
    float _spacing = 0.0f;
    Padding _padding;
    Alignment _alignment = Alignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
};

} // namespace gridhold::engine
