/*
 * Asks a layout group, or failing that a text, for its preferred size and writes it back as a size
 * delta, leaving anchors, pivot and position alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <limits>

namespace gridhold::engine {

void ContentSizeFitter::FitSelf(RectTransform& self, const LayoutContext& context)
{
    Vector2 preferred;
    const SceneObject& object = self.GetSceneObject();
    if (const auto* group = object.GetComponent<LayoutGroup>()) {
        preferred = group->PreferredSize(self, context);
    } else if (const auto* text = object.GetComponent<UiText>()) {
        // A text that sets its own width wraps only at its own line breaks.
        const float width = _horizontal ? std::numeric_limits<float>::max() : self.GetSize().x;
        preferred = text->PreferredSize(context.Measurer, width);
    } else {
        return;
    }
    const Vector2 anchorSpan = self.GetAnchorMax() - self.GetAnchorMin();
    Vector2 sizeDelta = self.GetSizeDelta();
    if (_horizontal) {
        // The anchors already give the element their span of the parent, so the delta holds only
        // the rest: 300 preferred, with anchors 0 and 0.5 in a parent 400 wide, gives 300 - 200 =
        // 100.
        sizeDelta.x = preferred.x - anchorSpan.x * context.ParentSize.x;
    }
    if (_vertical) {
        sizeDelta.y = preferred.y - anchorSpan.y * context.ParentSize.y;
    }
    self.SetSizeDelta(sizeDelta);
}

} // namespace gridhold::engine
