#pragma once

#include "engine/ui/LayoutController.h"

namespace gridhold::engine {

// Keeps its element on the part of the screen free of cut-outs and rounded corners (the whole
// screen on a desktop): the element covers the safe area, and whatever is anchored inside it
// stays clear of the notch. It belongs on a full-screen parent such as the canvas.
class SafeAreaFitter : public LayoutController {
public:
    void FitSelf(RectTransform& self, const LayoutContext& context) override;
};

} // namespace gridhold::engine
