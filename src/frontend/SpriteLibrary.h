#pragma once

#include "engine/core/Vector.h"
#include "frontend/CacheKey.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace gridhold::frontend {

// A rectangle of texels, from the texture's upper-left corner.
struct TexelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A sprite ready to draw: its texture, size in world units and pivot (0..1 from lower-left).
struct SpriteTexture {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
    engine::Vector2 Size {1.0f, 1.0f};
    engine::Vector2 Pivot {0.5f, 0.5f};
    // Every pixel fully covers what is under it; unknown for art from files, taken as not.
    bool Opaque = false;
    // The texels that are not fully transparent (the whole texture for art from files): copying
    // only these spares the software renderer the empty margins.
    TexelBox Visible;
};

// Textures of the sprites by name. A PNG of the name under the art folder wins; it takes the
// size of the built-in drawing it replaces (or 128 pixels to the unit). Built-in drawings are
// painted at the power of two of pixels per unit at or above the size they are shown at, so
// they stay crisp as the camera zooms and are painted again only when the zoom changes a lot.
class SpriteLibrary {
public:
    static constexpr float FilePixelsPerUnit = 128.0f;
    static constexpr float MinPixelsPerUnit = 8.0f;
    // Keeps a texture's side within what every renderer accepts.
    static constexpr int MaxTextureSide = 2048;
    // The pixel layout of the sprites' and tile pictures' textures: that of the window's
    // picture, which every renderer accepts, so the software renderer blends them on its fast
    // path instead of reordering channels pixel by pixel.
    static std::uint32_t TextureFormat();

    SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path artFolder);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The sprite to show at about `pixelsPerUnit` screen pixels per world unit. An unknown name
    // gets a plain placeholder, with a warning the first time.
    const SpriteTexture& Get(std::string_view name, float pixelsPerUnit);

    // A copy of the sprite turned counter-clockwise by the nearest of TurnSteps angles to
    // `degrees`, for renderers that turn pictures slowly; nullptr for art from files (the
    // renderer turns those itself).
    const SpriteTexture* GetTurned(std::string_view name, float pixelsPerUnit, float degrees);

    // Turned copies are made in steps of 360 / TurnSteps degrees.
    static constexpr int TurnSteps = 64;

    // The resolution bucket a drawing shown at this density is painted at.
    static float BucketFor(float pixelsPerUnit);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> Owned;
        SpriteTexture Sprite;
        // The painted pixels, kept to turn them; empty for files.
        std::vector<std::uint8_t> Pixels;
    };
    // A painted picture: its name, resolution bucket and turn step (0 for upright).
    using Key = StoredCacheKey<float, int>;
    using KeyView = CacheKeyView<float, int>;

    const SpriteTexture* LoadFile(std::string_view name);
    Entry Paint(std::string_view name, float bucket);
    Entry& Painted(std::string_view name, float bucket);
    Entry Upload(std::string_view name, SpriteTexture sprite, std::vector<std::uint8_t> pixels);

    SDL_Renderer* _renderer;
    std::filesystem::path _artFolder;
    // Files are looked up once per name; a missing file is remembered as missing.
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _files;
    std::map<Key, Entry, CacheKeyOrder> _painted;
    std::set<std::string, std::less<>> _warned;
};

} // namespace gridhold::frontend
