#include "frontend/TextDrawer.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

Uint8 ToByte(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// What tells one rim from another in the cache: its reach and colour (never 0, the plain text).
std::uint64_t RimCode(int radius, const engine::Color& color)
{
    const std::uint32_t rgba = static_cast<std::uint32_t>(ToByte(color.r)) << 24 | static_cast<std::uint32_t>(ToByte(color.g)) << 16
        | static_cast<std::uint32_t>(ToByte(color.b)) << 8 | ToByte(color.a);
    return static_cast<std::uint64_t>(radius) << 32 | rgba;
}

// The letters' coverage laid over itself, shifted `radius` pixels in eight directions, in one
// colour, on a picture `radius` pixels wider than the letters on every side: the same pixels as
// eight shifted copies of the letters drawn one over the other.
SDL_Surface* PaintRim(SDL_Surface& letters, int radius, const engine::Color& color)
{
    SDL_Surface* source = SDL_ConvertSurfaceFormat(&letters, SDL_PIXELFORMAT_ARGB8888, 0);
    if (source == nullptr) {
        return nullptr;
    }
    const int width = source->w + 2 * radius;
    const int height = source->h + 2 * radius;
    SDL_Surface* rim = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (rim == nullptr) {
        SDL_FreeSurface(source);
        return nullptr;
    }
    // The share of what lies beneath that still shows through each pixel.
    std::vector<float> through(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1.0f);
    const int diagonal = static_cast<int>(std::lround(static_cast<float>(radius) * std::numbers::sqrt2_v<float> * 0.5f));
    const std::array<std::pair<int, int>, 8> shifts {{{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius},
                                                     {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal}, {-diagonal, -diagonal}}};
    for (int y = 0; y < source->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch);
        for (int x = 0; x < source->w; ++x) {
            const float coverage = static_cast<float>(row[x] >> 24) / 255.0f * color.a;
            if (coverage <= 0.0f) {
                continue;
            }
            for (const auto& [dx, dy] : shifts) {
                through[static_cast<std::size_t>(y + radius + dy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x + radius + dx)] *=
                    1.0f - coverage;
            }
        }
    }
    SDL_FreeSurface(source);
    const std::uint32_t rgb = static_cast<std::uint32_t>(ToByte(color.r)) << 16 | static_cast<std::uint32_t>(ToByte(color.g)) << 8 | ToByte(color.b);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rim->pixels) + y * rim->pitch);
        for (int x = 0; x < width; ++x) {
            const float alpha = 1.0f - through[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            row[x] = static_cast<std::uint32_t>(ToByte(alpha)) << 24 | rgb;
        }
    }
    return rim;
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

TextDrawer::CachedText* TextDrawer::Find(std::string_view text, int pointSize, const Rim* rim)
{
    const std::uint64_t rimCode = rim != nullptr ? RimCode(rim->Radius, rim->Color) : 0;
    auto found = _texts.find(KeyView {text, {pointSize, rimCode}});
    if (found != _texts.end()) {
        found->second.LastUsed = _frame;
        return &found->second;
    }
    TTF_Font* font = FontFor(pointSize);
    if (font == nullptr) {
        return nullptr;
    }
    std::string characters(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, characters.c_str(), SDL_Color {255, 255, 255, 255});
    if (surface != nullptr && rim != nullptr) {
        SDL_Surface* letters = surface;
        surface = PaintRim(*letters, rim->Radius, rim->Color);
        SDL_FreeSurface(letters);
    }
    if (surface == nullptr) {
        return nullptr;
    }
    CachedText cached;
    cached.Texture.reset(SDL_CreateTextureFromSurface(_renderer, surface));
    cached.Width = surface->w;
    cached.Height = surface->h;
    cached.Margin = rim != nullptr ? rim->Radius : 0;
    cached.LastUsed = _frame;
    SDL_FreeSurface(surface);
    if (!cached.Texture) {
        return nullptr;
    }
    return &_texts.emplace(Key {std::move(characters), {pointSize, rimCode}}, std::move(cached)).first->second;
}

void TextDrawer::Copy(const CachedText& cached, float scale, float left, float middle, const engine::Color& color)
{
    const float margin = static_cast<float>(cached.Margin) * scale;
    const float height = static_cast<float>(cached.Height) * scale;
    const SDL_FRect target {left - margin, middle - height * 0.5f, static_cast<float>(cached.Width) * scale, height};
    SDL_SetTextureColorMod(cached.Texture.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(cached.Texture.get(), ToByte(color.a));
    SDL_RenderCopyF(_renderer, cached.Texture.get(), nullptr, &target);
}

void TextDrawer::Draw(std::string_view text, float pixelHeight, engine::Vector2 position, Anchor anchor, const engine::Color& color,
                      const Outline* outline)
{
    if (!_available || text.empty() || pixelHeight < 1.0f) {
        return;
    }
    const int pointSize = PointSizeFor(pixelHeight);
    const CachedText* letters = Find(text, pointSize, nullptr);
    if (letters == nullptr) {
        return;
    }
    // Scale the rendered size to the exact height asked for, so text zooms smoothly.
    const float scale = pixelHeight / static_cast<float>(pointSize);
    const float width = static_cast<float>(letters->Width) * scale;
    float left = position.x - width * 0.5f;
    if (anchor == Anchor::Left) {
        left = position.x;
    } else if (anchor == Anchor::Right) {
        left = position.x - width;
    }
    if (outline != nullptr && outline->Width > 0.0f) {
        const Rim rim {std::max(1, static_cast<int>(std::lround(outline->Width / scale))), outline->Color};
        if (const CachedText* painted = Find(text, pointSize, &rim)) {
            // The rim's colour is in its pixels; it fades with the text.
            Copy(*painted, scale, left, position.y, {1.0f, 1.0f, 1.0f, color.a});
        }
    }
    Copy(*letters, scale, left, position.y, color);
}

void TextDrawer::EndFrame()
{
    ++_frame;
    // A text last drawn in frame 10 survives until the counter reaches 131, when 121 exceeds the
    // limit; erasing the entry destroys its texture. Fonts are kept.
    std::erase_if(_texts, [this](const auto& entry) { return _frame - entry.second.LastUsed > ForgetAfterFrames; });
}

} // namespace gridhold::frontend
