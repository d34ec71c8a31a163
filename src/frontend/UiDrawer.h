#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/UiCanvas.h"
#include "frontend/Letterbox.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace gridhold::engine {
class Engine;
class UiImage;
class UiText;
}

namespace gridhold::frontend {

class SpriteLibrary;
class TextDrawer;
struct SpriteTexture;

// Draws the interface canvases over the battlefield, inside the letterboxed picture: images
// (plain, sliced or filled, tinted), texts with their outlines, each faded by its alpha groups.
class UiDrawer {
public:
    UiDrawer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextDrawer& texts);

    void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
    void Draw(engine::Engine& engine);

private:
    SDL_FRect ToDrawable(const engine::Rect& screen) const;
    void DrawImage(const engine::UiImage& image, const engine::UiCanvas::Element& element, const engine::Color& tint);
    void DrawSliced(const SpriteTexture& texture, const engine::UiImage& image, const SDL_FRect& target, float pixelsPerUnit);
    void DrawLinearFill(const SpriteTexture* texture, const engine::UiImage& image, const SDL_FRect& target, const engine::Color& tint);
    void DrawRadialFill(const SpriteTexture* texture, const engine::UiImage& image, const SDL_FRect& target, const engine::Color& tint);
    void DrawText(const engine::UiText& text, const engine::UiCanvas::Element& element, float alpha);

    SDL_Renderer* _renderer;
    SpriteLibrary* _sprites;
    TextDrawer* _texts;
    Letterbox _letterbox;
    std::vector<engine::UiCanvas*> _canvases;
    // Of the canvas being drawn.
    float _canvasScale = 1.0f;
    // Of the canvas being drawn: texts break into the lines its layout measured.
    const engine::TextMeasurer* _measurer = nullptr;
};

} // namespace gridhold::frontend
