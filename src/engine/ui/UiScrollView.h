#pragma once

#include "engine/ui/UiPointerHandler.h"

namespace gridhold::engine {

class RectTransform;

// A viewport whose content, wider than it, is dragged sideways with a finger or the mouse. The
// content is anchored at the viewport's left edge and kept so that no empty band shows.
class UiScrollView : public UiPointerHandler {
public:
    const char* InspectorKind() const override { return "ScrollView"; }

    void SetContent(RectTransform* content) { _content = content; }
    // 0 shows the content's left end, 1 its right end.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnDrag(const PointerEventData& pointer, Vector2 delta) override;

private:
    // How far the content can move: its width beyond the viewport's, in canvas units.
    float Overhang() const;

    RectTransform* _content = nullptr;
};

} // namespace gridhold::engine
