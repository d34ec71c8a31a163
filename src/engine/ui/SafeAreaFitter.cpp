/*
 * Expresses the screen's safe area as anchor shares of the parent's screen rectangle, then clears
 * size delta and position so nothing is added to that span.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/input/ScreenMetrics.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gridhold::engine {

void SafeAreaFitter::FitSelf(RectTransform& self, const LayoutContext& context)
{
    const Rect& parent = context.ParentScreenRect;
    // A parent without area would mean dividing by zero below; the element keeps its anchors.
    if (parent.width <= 0.0f || parent.height <= 0.0f) {
        return;
    }
    const Rect& safe = context.Screen.SafeArea;
    // A safe edge at pixel 100 in a parent that starts at 0 and is 2000 long gives 0.05.
    auto share = [](float value, float start, float length) { return std::clamp((value - start) / length, 0.0f, 1.0f); };
    self.SetAnchors({share(safe.XMin(), parent.x, parent.width), share(safe.YMin(), parent.y, parent.height)},
                    {share(safe.XMax(), parent.x, parent.width), share(safe.YMax(), parent.y, parent.height)});
    self.SetSizeDelta({});
    self.SetAnchoredPosition({});
}

} // namespace gridhold::engine
