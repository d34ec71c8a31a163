#include "frontend/TileLayerCache.h"

#include "engine/render/TileMap.h"
#include "frontend/SpriteLibrary.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gridhold::frontend {

void TileLayerCache::TextureDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

TileLayerCache::TileLayerCache(SDL_Renderer& renderer, SpriteLibrary& sprites) : _renderer(&renderer), _sprites(&sprites)
{
}

TileLayerCache::~TileLayerCache() = default;

std::uint64_t TileLayerCache::Fingerprint(const engine::TileMap& layer)
{
    // FNV-1a over what the picture depends on: which tile sits in each cell, and the layer's
    // size and cell size. The colour tints the picture when it is drawn.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    const engine::TileMap::Cell origin = layer.Origin();
    const engine::TileMap::Cell size = layer.Size();
    const engine::Vector2 cellSize = layer.CellSize();
    mix(&origin, sizeof(origin));
    mix(&size, sizeof(size));
    mix(&cellSize, sizeof(cellSize));
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const engine::Tile* tile = layer.GetTile({origin.x + x, origin.y + y});
            mix(&tile, sizeof(tile));
        }
    }
    return hash;
}

SDL_Texture* TileLayerCache::Get(const engine::TileMap& layer, float pixelsPerUnit)
{
    const engine::TileMap::Cell size = layer.Size();
    if (size.x <= 0 || size.y <= 0) {
        return nullptr;
    }
    const float widest = std::max(static_cast<float>(size.x) * layer.CellSize().x, static_cast<float>(size.y) * layer.CellSize().y);
    const float bucket = std::min(SpriteLibrary::BucketFor(pixelsPerUnit), static_cast<float>(MaxTextureSide) / widest);
    Entry& entry = _layers[&layer];
    entry.Used = true;
    const std::uint64_t fingerprint = Fingerprint(layer);
    if (!entry.Texture || entry.Fingerprint != fingerprint || entry.Bucket != bucket) {
        Paint(layer, bucket, entry);
        entry.Fingerprint = fingerprint;
        entry.Bucket = bucket;
    }
    return entry.Texture.get();
}

void TileLayerCache::Paint(const engine::TileMap& layer, float bucket, Entry& entry)
{
    const engine::TileMap::Cell origin = layer.Origin();
    const engine::TileMap::Cell size = layer.Size();
    const engine::Vector2 cell = layer.CellSize() * bucket;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) * cell.x)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(size.y) * cell.y)));
    entry.Texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!entry.Texture) {
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, entry.Texture.get());
    SDL_SetTextureBlendMode(entry.Texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const engine::Tile* tile = layer.GetTile({origin.x + x, origin.y + y});
            if (tile == nullptr) {
                continue;
            }
            const SpriteTexture& sprite = _sprites->Get(tile->Sprite(), bucket);
            if (sprite.Texture == nullptr) {
                continue;
            }
            // Cells are drawn edge to edge in whole pixels, so no seam shows between them.
            const int left = static_cast<int>(std::lround(static_cast<float>(x) * cell.x));
            const int right = static_cast<int>(std::lround(static_cast<float>(x + 1) * cell.x));
            const int top = static_cast<int>(std::lround(static_cast<float>(size.y - 1 - y) * cell.y));
            const int bottom = static_cast<int>(std::lround(static_cast<float>(size.y - y) * cell.y));
            const SDL_Rect target {left, top, right - left, bottom - top};
            SDL_SetTextureColorMod(sprite.Texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(sprite.Texture, 255);
            SDL_RenderCopy(_renderer, sprite.Texture, nullptr, &target);
        }
    }
    SDL_SetRenderTarget(_renderer, previous);
}

void TileLayerCache::EndFrame()
{
    std::erase_if(_layers, [](const auto& entry) { return !entry.second.Used; });
    for (auto& [layer, entry] : _layers) {
        entry.Used = false;
    }
}

} // namespace gridhold::frontend
