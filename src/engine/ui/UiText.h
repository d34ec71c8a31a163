#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

class Localization;
class TextMeasurer;

// A text laid out in its element's rectangle: either set as it is, or named by a key of the
// string tables and translated by its canvas's localisation, again whenever the language
// changes. Letters are `FontSize` canvas units tall; lines wrap at the rectangle's width when
// asked; an outline (a dark rim around the letters) keeps it readable over the battlefield.
// Texts let pointers through unless made raycast targets.
class UiText : public UiGraphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };
    // Lines are this many letter heights apart.
    static constexpr float LineSpacing = 1.2f;

    UiText() : UiGraphic(false) {}

    const std::string& GetText() const { return _text; }
    // Shows this text as it is (and forgets any key).
    void SetText(std::string text);
    const std::string& GetKey() const { return _key; }
    // Shows the translation of the key, now if the canvas has its string tables, else as soon as
    // it gets them.
    void SetKey(std::string key);
    // Translates the key again if the language differs from the one it was translated for.
    void Refresh(const Localization& texts);

    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle)
    {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    bool IsWrapping() const { return _wrapping; }
    void SetWrapping(bool wrapping) { _wrapping = wrapping; }

    // No outline while its width is 0; the width is in canvas units.
    const Color& GetOutlineColor() const { return _outlineColor; }
    float GetOutlineWidth() const { return _outlineWidth; }
    void SetOutline(const Color& color, float width);

    // The lines to draw in a rectangle `width` wide: the text's own line breaks, and with
    // wrapping also breaks between words where a line would be wider. A word wider than the
    // rectangle keeps a line of its own.
    std::vector<std::string> Lines(const TextMeasurer& measurer, float width) const;
    // The size the text needs, wrapped at `width` when it wraps.
    Vector2 PreferredSize(const TextMeasurer& measurer, float width) const;

    static std::vector<std::string> WrapLines(std::string_view text, float width, float letterHeight,
                                              const TextMeasurer& measurer, bool wrap);

private:
    std::string _text;
    std::string _key;
    // The language the key was last translated for; empty while it waits for a translation.
    std::string _language;
    float _fontSize = 36.0f;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    bool _wrapping = false;
    Color _outlineColor {0.0f, 0.0f, 0.0f, 1.0f};
    float _outlineWidth = 0.0f;
};

} // namespace gridhold::engine
