#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace gridhold::engine {

// What every drawn component holds: whether it is shown, its colour, and its place in the drawing
// order (sorting layers are drawn in the front end's layer order, then by order within a layer).
// Renderers are data: the window front end draws them and the headless platform ignores them.
class Renderer : public Component {
public:
    static constexpr const char* DefaultSortingLayer = "Default";

    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // Visible, enabled and on an active object.
    bool IsDrawn() const { return _visible && IsActiveAndEnabled(); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    const std::string& GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    bool IsDrawnKind() const final { return true; }

private:
    Color _color;
    std::string _sortingLayer = DefaultSortingLayer;
    int _sortingOrder = 0;
    bool _visible = true;
};

} // namespace gridhold::engine
