#include "frontend/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "frontend/Canvas.h"
#include "frontend/ProceduralArt.h"
#include "frontend/TurnedImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace gridhold::frontend {
namespace {

// The box of the texels of a straight RGBA picture that are not fully transparent; empty when
// none shows.
TexelBox VisibleBox(std::span<const std::uint8_t> rgba, int width, int height)
{
    const auto showsAt = [&](int x, int y) {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3] != 0;
    };
    const auto rowShows = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (showsAt(x, y)) {
                return true;
            }
        }
        return false;
    };
    const auto columnShows = [&](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            if (showsAt(x, y)) {
                return true;
            }
        }
        return false;
    };
    int top = 0;
    while (top < height && !rowShows(top)) {
        ++top;
    }
    if (top == height) {
        return {};
    }
    int bottom = height - 1;
    while (!rowShows(bottom)) {
        --bottom;
    }
    int left = 0;
    while (!columnShows(left, top, bottom)) {
        ++left;
    }
    int right = width - 1;
    while (!columnShows(right, top, bottom)) {
        --right;
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// What an unknown name shows: a grey box that is plainly not finished art.
SpriteDrawing Placeholder()
{
    return SpriteDrawing {{1.0f, 1.0f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.FillRoundedRect({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.08f, {0.55f, 0.55f, 0.58f, 0.9f});
        c.Line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.06f, {0.3f, 0.3f, 0.32f, 1.0f});
        c.Line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.06f, {0.3f, 0.3f, 0.32f, 1.0f});
    }};
}

} // namespace

void SpriteLibrary::TextureDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

// Only the renderer's address is kept. The renderer must outlive the library, whose cached
// textures belong to it.
SpriteLibrary::SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path artFolder)
    : _renderer(&renderer), _artFolder(std::move(artFolder))
{
}

SpriteLibrary::~SpriteLibrary() = default;

std::uint32_t SpriteLibrary::TextureFormat()
{
    return SDL_PIXELFORMAT_ARGB8888;
}

float SpriteLibrary::BucketFor(float pixelsPerUnit)
{
    // Rounds the exponent up, so 100 gives 128 while 64 stays 64. The lower bound also keeps zero
    // and negative densities away from the logarithm; 3 gives 8.
    return std::exp2(std::ceil(std::log2(std::max(pixelsPerUnit, MinPixelsPerUnit))));
}

const SpriteTexture& SpriteLibrary::Get(std::string_view name, float pixelsPerUnit)
{
    // A file has one texture for all densities, so the requested density matters only for painted
    // art.
    if (const SpriteTexture* file = LoadFile(name)) {
        return *file;
    }
    return Painted(name, BucketFor(pixelsPerUnit)).Sprite;
}

SpriteLibrary::Entry& SpriteLibrary::Painted(std::string_view name, float bucket)
{
    auto found = _painted.find(KeyView {name, {bucket, 0}});
    if (found == _painted.end()) {
        found = _painted.emplace(Key {std::string(name), {bucket, 0}}, Paint(name, bucket)).first;
    }
    return found->second;
}

const SpriteTexture* SpriteLibrary::GetTurned(std::string_view name, float pixelsPerUnit, float degrees)
{
    if (LoadFile(name) != nullptr) {
        return nullptr;
    }
    const float bucket = BucketFor(pixelsPerUnit);
    const float stepDegrees = 360.0f / static_cast<float>(TurnSteps);
    const int step = ((static_cast<int>(std::lround(degrees / stepDegrees)) % TurnSteps) + TurnSteps) % TurnSteps;
    Entry& upright = Painted(name, bucket);
    if (step == 0 || upright.Pixels.empty()) {
        return &upright.Sprite;
    }
    auto found = _painted.find(KeyView {name, {bucket, step}});
    if (found == _painted.end()) {
        const SpriteTexture& sprite = upright.Sprite;
        const engine::Vector2 pivot {sprite.Pivot.x * static_cast<float>(sprite.Width), (1.0f - sprite.Pivot.y) * static_cast<float>(sprite.Height)};
        TurnedImage turned = TurnedImage::Make(upright.Pixels, sprite.Width, sprite.Height, pivot, static_cast<float>(step) * stepDegrees);
        const float texelsPerUnit = static_cast<float>(sprite.Width) / sprite.Size.x;
        // A turned copy is already cut to the box of what shows.
        SpriteTexture copy {nullptr, turned.Width, turned.Height,
                            {static_cast<float>(turned.Width) / texelsPerUnit, static_cast<float>(turned.Height) / texelsPerUnit},
                            {turned.Pivot.x / static_cast<float>(turned.Width), 1.0f - turned.Pivot.y / static_cast<float>(turned.Height)}};
        copy.Visible = {0, 0, turned.Width, turned.Height};
        Entry entry = Upload(name, copy, std::move(turned.Rgba));
        // Only upright pictures are turned again.
        entry.Pixels = {};
        found = _painted.emplace(Key {std::string(name), {bucket, step}}, std::move(entry)).first;
    }
    return &found->second.Sprite;
}

const SpriteTexture* SpriteLibrary::LoadFile(std::string_view name)
{
    auto found = _files.find(name);
    if (found == _files.end()) {
        std::unique_ptr<Entry> entry;
        const std::filesystem::path file = _artFolder / (std::string(name) + ".png");
        std::error_code error;
        if (!_artFolder.empty() && std::filesystem::is_regular_file(file, error)) {
            if (SDL_Texture* texture = IMG_LoadTexture(_renderer, file.string().c_str())) {
                entry = std::make_unique<Entry>();
                entry->Owned.reset(texture);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_QueryTexture(texture, nullptr, nullptr, &entry->Sprite.Width, &entry->Sprite.Height);
                entry->Sprite.Visible = {0, 0, entry->Sprite.Width, entry->Sprite.Height};
                entry->Sprite.Texture = texture;
                const std::optional<SpriteDrawing> builtIn = ProceduralArt::Find(name);
                entry->Sprite.Size = builtIn ? builtIn->Size
                                             : engine::Vector2 {static_cast<float>(entry->Sprite.Width) / FilePixelsPerUnit,
                                                                static_cast<float>(entry->Sprite.Height) / FilePixelsPerUnit};
                entry->Sprite.Pivot = builtIn ? builtIn->Pivot : engine::Vector2 {0.5f, 0.5f};
            } else {
                engine::Log::Warning("Art file {0} cannot be read: {1}", file.string(), IMG_GetError());
            }
        }
        found = _files.emplace(std::string(name), std::move(entry)).first;
    }
    return found->second ? &found->second->Sprite : nullptr;
}

SpriteLibrary::Entry SpriteLibrary::Paint(std::string_view name, float bucket)
{
    std::optional<SpriteDrawing> drawing = ProceduralArt::Find(name);
    if (!drawing) {
        if (_warned.emplace(name).second) {
            engine::Log::Warning("No art named {0}: drawing a placeholder.", name);
        }
        drawing = Placeholder();
    }
    const float largestSide = std::max(drawing->Size.x, drawing->Size.y);
    const float pixelsPerUnit = std::min(bucket, static_cast<float>(MaxTextureSide) / largestSide);
    Canvas canvas(drawing->Size, pixelsPerUnit);
    drawing->Paint(canvas);
    SpriteTexture sprite {nullptr, canvas.Width(), canvas.Height(), drawing->Size, drawing->Pivot};
    sprite.Visible = VisibleBox(canvas.Pixels(), canvas.Width(), canvas.Height());
    return Upload(name, sprite, {canvas.Pixels().begin(), canvas.Pixels().end()});
}

SpriteLibrary::Entry SpriteLibrary::Upload(std::string_view name, SpriteTexture sprite, std::vector<std::uint8_t> pixels)
{
    Entry entry;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, TextureFormat(), SDL_TEXTUREACCESS_STATIC, sprite.Width, sprite.Height);
    if (texture != nullptr) {
        const int pitch = sprite.Width * 4;
        // The converted copy goes to the texture only; the entry keeps the RGBA bytes, which
        // turning and the alpha scan below read.
        std::vector<std::uint8_t> native(pixels.size());
        SDL_ConvertPixels(sprite.Width, sprite.Height, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch, TextureFormat(), native.data(), pitch);
        SDL_UpdateTexture(texture, nullptr, native.data(), pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        entry.Owned.reset(texture);
    } else {
        // The entry is still returned and cached with a null texture, so a failure is not retried
        // and users of the sprite can meet a null Texture.
        engine::Log::Error("Texture for {0} cannot be made: {1}", name, SDL_GetError());
    }
    sprite.Texture = texture;
    sprite.Opaque = !pixels.empty();
    // Alpha is the fourth byte of each RGBA pixel. The scan stops at the first one below 255, and
    // an empty picture does not count as opaque.
    for (std::size_t alpha = 3; alpha < pixels.size() && sprite.Opaque; alpha += 4) {
        sprite.Opaque = pixels[alpha] == 255;
    }
    entry.Sprite = sprite;
    entry.Pixels = std::move(pixels);
    return entry;
}

} // namespace gridhold::frontend
