#pragma once

#include "engine/ui/LayoutController.h"

namespace gridhold::engine {

// Sizes its element to what it holds: the children of a layout group on the same object, or
// else the text on it. Each axis is fitted only when asked.
class ContentSizeFitter : public LayoutController {
public:
    void SetFit(bool horizontal, bool vertical)
    {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    void FitSelf(RectTransform& self, const LayoutContext& context) override;

private:
    bool _horizontal = false;
    bool _vertical = true;
};

} // namespace gridhold::engine
