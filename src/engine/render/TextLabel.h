#pragma once

#include "engine/render/Renderer.h"

#include <string>

namespace gridhold::engine {

// A line or block of text drawn at its object's node, in the renderer's colour.
class TextLabel : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Letter height in the units of the space the label lives in (canvas pixels or world units).
    float GetSize() const { return _size; }
    void SetSize(float size);

    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

private:
    std::string _text;
    float _size = 36.0f;
    Alignment _alignment = Alignment::Center;
};

} // namespace gridhold::engine
