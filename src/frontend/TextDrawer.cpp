/*
 * Draws single lines of text by caching a font per whole point size and a white texture per text
 * and size. Draw rounds the height to a font size, fetches or renders the texture, then scales,
 * tints and places it; LineWidth measures with the same fonts and scaling. EndFrame advances the
 * frame counter that ages the textures, so it should run once per frame. A font that is missing or
 * fails to open switches all text off for the life of the object.
 */
#include "frontend/TextDrawer.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace gridhold::frontend {
namespace {

// A text unused for this many frames gives its texture back.
constexpr long long ForgetAfterFrames = 120;
// Letter heights are rounded to whole font sizes within these bounds.
constexpr int MinPointSize = 6;
constexpr int MaxPointSize = 256;

// Heights outside the bounds still work because the callers scale the result: 3 uses size 6 at
// half scale, and 300 uses size 256 enlarged.
int PointSizeFor(float pixelHeight)
{
    return std::clamp(static_cast<int>(std::lround(pixelHeight)), MinPointSize, MaxPointSize);
}

} // namespace

std::filesystem::path TextDrawer::DefaultFont()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

void TextDrawer::FontDeleter::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

void TextDrawer::TextureDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

TextDrawer::TextDrawer(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : _renderer(&renderer), _fontFile(std::move(fontFile))
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(_fontFile, error)) {
        engine::Log::Warning("Font {0} not found: texts are not drawn.", _fontFile.string());
        _available = false;
    }
}

// Fonts must be closed before TTF_Quit and textures released before their renderer goes, so the
// drawer has to be destroyed ahead of both.
TextDrawer::~TextDrawer() = default;

TTF_Font* TextDrawer::FontFor(int pointSize)
{
    auto found = _fonts.find(pointSize);
    if (found == _fonts.end()) {
        TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), pointSize);
        if (font == nullptr) {
            engine::Log::Warning("Font {0} cannot be opened: {1}", _fontFile.string(), TTF_GetError());
            // Later calls return early, so the failure is logged once and not tried again at any
            // size.
            _available = false;
            return nullptr;
        }
        found = _fonts.emplace(pointSize, std::unique_ptr<TTF_Font, FontDeleter>(font)).first;
    }
    return found->second.get();
}

void TextDrawer::Draw(const std::string& text, float pixelHeight, engine::Vector2 position, Anchor anchor, const engine::Color& color)
{
    if (!_available || text.empty() || pixelHeight < 1.0f) {
        return;
    }
    const int pointSize = PointSizeFor(pixelHeight);
    // Color is not part of the key: one texture serves every tint, since the color is set anew on
    // each draw.
    const auto key = std::make_pair(text, pointSize);
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        TTF_Font* font = FontFor(pointSize);
        if (font == nullptr) {
            return;
        }
        // Tinting multiplies the texture's color, so only white lets the requested color through
        // unchanged.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color {255, 255, 255, 255});
        if (surface == nullptr) {
            return;
        }
        CachedText cached;
        cached.Texture.reset(SDL_CreateTextureFromSurface(_renderer, surface));
        cached.Width = surface->w;
        cached.Height = surface->h;
        // Freed before the texture is checked, so the surface does not leak when that check
        // returns. A failed text is not cached and is tried again on the next draw.
        SDL_FreeSurface(surface);
        if (!cached.Texture) {
            return;
        }
        found = _texts.emplace(key, std::move(cached)).first;
    }
    CachedText& cached = found->second;
    // Marks the text as used in this frame, new or cached, which restarts its wait for removal in
    // EndFrame.
    cached.LastUsed = _frame;
    // Scale the rendered size to the exact height asked for, so text zooms smoothly.
    const float scale = pixelHeight / static_cast<float>(pointSize);
    // A height of 14.4 uses size 14, so a texture 70 pixels wide is drawn 70 * 14.4 / 14 = 72
    // wide.
    const float width = static_cast<float>(cached.Width) * scale;
    const float height = static_cast<float>(cached.Height) * scale;
    float left = position.x - width * 0.5f;
    if (anchor == Anchor::Left) {
        left = position.x;
    } else if (anchor == Anchor::Right) {
        left = position.x - width;
    }
    const SDL_FRect target {left, position.y - height * 0.5f, width, height};
    auto toByte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    SDL_SetTextureColorMod(cached.Texture.get(), toByte(color.r), toByte(color.g), toByte(color.b));
    SDL_SetTextureAlphaMod(cached.Texture.get(), toByte(color.a));
    SDL_RenderCopyF(_renderer, cached.Texture.get(), nullptr, &target);
}

float TextDrawer::LineWidth(const std::string& text, float pixelHeight)
{
    if (!_available || text.empty() || pixelHeight <= 0.0f) {
        return 0.0f;
    }
    const int pointSize = PointSizeFor(pixelHeight);
    // Opens and caches the font if needed but makes no texture, so measuring a text does not add
    // it to the cache.
    TTF_Font* font = FontFor(pointSize);
    int width = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width) * pixelHeight / static_cast<float>(pointSize);
}

void TextDrawer::EndFrame()
{
    ++_frame;
    // A text last drawn in frame 10 survives until the counter reaches 131, when 121 exceeds the
    // limit; erasing the entry destroys its texture. Fonts are kept.
    std::erase_if(_texts, [this](const auto& entry) { return _frame - entry.second.LastUsed > ForgetAfterFrames; });
}

} // namespace gridhold::frontend
