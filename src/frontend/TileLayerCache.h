#pragma once

#include <cstdint>
#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace gridhold::engine {
class TileMap;
}

namespace gridhold::frontend {

class SpriteLibrary;

// Each tile layer painted once into a texture of its own and drawn as one picture: a level's
// ground is hundreds of cells that seldom change. A layer is painted again when its tiles
// change or when the zoom needs another resolution. Paint layers before drawing the frame:
// painting switches the renderer's target.
class TileLayerCache {
public:
    static constexpr int MaxTextureSide = 4096;

    TileLayerCache(SDL_Renderer& renderer, SpriteLibrary& sprites);
    ~TileLayerCache();
    TileLayerCache(const TileLayerCache&) = delete;
    TileLayerCache& operator=(const TileLayerCache&) = delete;

    // The layer's picture for `pixelsPerUnit` screen pixels per world unit; nullptr for an
    // empty layer or when the renderer cannot draw into textures.
    SDL_Texture* Get(const engine::TileMap& layer, float pixelsPerUnit);
    // Forgets layers not asked for since the last call (their scenes are gone).
    void EndFrame();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> Texture;
        std::uint64_t Fingerprint = 0;
        float Bucket = 0.0f;
        bool Used = true;
    };

    static std::uint64_t Fingerprint(const engine::TileMap& layer);
    void Paint(const engine::TileMap& layer, float bucket, Entry& entry);

    SDL_Renderer* _renderer;
    SpriteLibrary* _sprites;
    std::map<const engine::TileMap*, Entry> _layers;
};

} // namespace gridhold::frontend
