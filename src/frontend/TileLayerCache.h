#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace gridhold::engine {
class TileMap;
}

namespace gridhold::frontend {

class SpriteLibrary;

// Tile layers painted once into a texture and drawn as one picture: a level's ground is hundreds
// of cells that seldom change. Layers drawn one right after the other over the same cells are
// painted together, bottom first, into a single picture; when the bottom layer covers every cell
// with opaque tiles the picture is opaque and is drawn without blending. A picture is painted
// again when its tiles or tints change or when the zoom needs another resolution. Paint before
// drawing the frame: painting switches the renderer's target.
class TileLayerCache {
public:
    static constexpr int MaxTextureSide = 4096;

    struct Picture {
        SDL_Texture* Texture = nullptr;
        bool Opaque = false;
    };

    TileLayerCache(SDL_Renderer& renderer, SpriteLibrary& sprites);
    ~TileLayerCache();
    TileLayerCache(const TileLayerCache&) = delete;
    TileLayerCache& operator=(const TileLayerCache&) = delete;

    // Whether `upper` may be painted into the picture of `lower`: same cells in the same place.
    static bool CanShare(const engine::TileMap& lower, const engine::TileMap& upper);

    // The picture of these layers (bottom first, each sharing the first one's cells) for
    // `pixelsPerUnit` screen pixels per world unit; no texture for an empty layer or when the
    // renderer cannot draw into textures. The layers' tints are painted in.
    Picture Get(std::span<const engine::TileMap* const> layers, float pixelsPerUnit);
    // Forgets pictures not asked for since the last call (their scenes are gone).
    void EndFrame();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> Texture;
        std::uint64_t Fingerprint = 0;
        float Bucket = 0.0f;
        bool Opaque = false;
        bool Used = true;
    };

    static std::uint64_t Fingerprint(std::span<const engine::TileMap* const> layers);
    void Paint(std::span<const engine::TileMap* const> layers, float bucket, Entry& entry);

    SDL_Renderer* _renderer;
    SpriteLibrary* _sprites;
    // By the bottom layer of the picture.
    std::map<const engine::TileMap*, Entry> _pictures;
};

} // namespace gridhold::frontend
