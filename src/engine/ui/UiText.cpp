/*
 * Keeps the string to show, given directly or translated from a key, and breaks it into lines.
 * _language records which language _text was translated for, so emptying it makes the next Refresh
 * translate again. Lines and PreferredSize share WrapLines, so a measured size matches the lines
 * drawn at the same width.
 */
#include "engine/ui/UiText.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiCanvas.h"

#include <algorithm>

namespace gridhold::engine {

void UiText::SetText(std::string text)
{
    _text = std::move(text);
    // Without a key Refresh returns at once, so a language change cannot overwrite this text.
    _key.clear();
    _language.clear();
}

void UiText::SetKey(std::string key)
{
    _key = std::move(key);
    // A new key must be translated even though the language has not changed.
    _language.clear();
    // Until it is translated the key itself shows, as a missing translation would.
    _text = _key;
    if (const UiCanvas* canvas = GetSceneObject().GetComponentInParent<UiCanvas>()) {
        if (const Localization* texts = canvas->GetLocalization()) {
            Refresh(*texts);
        }
    }
}

void UiText::Refresh(const Localization& texts)
{
    if (_key.empty() || _language == texts.CurrentLanguage()) {
        return;
    }
    _text = texts.Translate(_key);
    _language = texts.CurrentLanguage();
}

void UiText::SetFontSize(float size)
{
    _fontSize = std::max(0.0f, size);
}

void UiText::SetOutline(const Color& color, float width)
{
    _outlineColor = color;
    _outlineWidth = std::max(0.0f, width);
}

std::vector<std::string> UiText::WrapLines(std::string_view text, float width, float letterHeight,
                                           const TextMeasurer& measurer, bool wrap)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= allows a last pass at the very end of the text, so an empty text gives one empty line
    // and "a\n" gives two. A failed find gives npos, which min turns into the text's end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (!wrap) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t wordStart = 0;
            while (wordStart <= paragraph.size()) {
                const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
                const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
                // The first word of a line is taken unmeasured, so a word that is too wide still
                // moves the loop on. Leading spaces vanish here, as an empty word leaves the line
                // empty.
                if (line.empty()) {
                    line = word;
                } else if (measurer.LineWidth(line + " " + std::string(word), letterHeight) <= width) {
                    line += " ";
                    line += word;
                } else {
                    lines.push_back(std::move(line));
                    // The push above moved the line's content out, so it is assigned anew before
                    // it is read again.
                    line = word;
                }
                wordStart = wordEnd + 1;
            }
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> UiText::Lines(const TextMeasurer& measurer, float width) const
{
    return WrapLines(_text, width, _fontSize, measurer, _wrapping);
}

Vector2 UiText::PreferredSize(const TextMeasurer& measurer, float width) const
{
    const std::vector<std::string> lines = Lines(measurer, width);
    float widest = 0.0f;
    for (const std::string& line : lines) {
        widest = std::max(widest, measurer.LineWidth(line, _fontSize));
    }
    // Two lines at font size 36 need 2 * 36 * 1.2 = 86.4 units of height; an empty text still
    // needs one line's.
    return {widest, static_cast<float>(lines.size()) * _fontSize * LineSpacing};
}

} // namespace gridhold::engine
