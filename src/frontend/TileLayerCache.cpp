/*
 * Keeps one painted texture per group of tile layers, keyed by the group's bottom layer, so an
 * unchanged group costs a hash of its cells rather than a draw for each. CanShare tells which
 * layers may go together in one call. Get compares a fingerprint and a resolution with those the
 * stored entry was painted with, and calls Paint when either differs or no texture exists. Get
 * also marks the entry as used; EndFrame drops the unmarked ones and clears the marks, so it
 * belongs after the frame's calls to Get.
 */
#include "frontend/TileLayerCache.h"

#include "engine/render/TileMap.h"
#include "engine/scene/Node.h"
#include "frontend/SpriteLibrary.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gridhold::frontend {

void TileLayerCache::TextureDeleter::operator()(SDL_Texture* texture) const
{
    // SDL textures belong to the renderer that made them and are freed along with it, so the cache
    // has to be destroyed while its renderer is still alive.
    SDL_DestroyTexture(texture);
}

TileLayerCache::TileLayerCache(SDL_Renderer& renderer, SpriteLibrary& sprites) : _renderer(&renderer), _sprites(&sprites)
{
}

TileLayerCache::~TileLayerCache() = default;

bool TileLayerCache::CanShare(const engine::TileMap& lower, const engine::TileMap& upper)
{
    const engine::Node& below = lower.GetNode();
    const engine::Node& above = upper.GetNode();
    const auto same = [](engine::TileMap::Cell a, engine::TileMap::Cell b) { return a.x == b.x && a.y == b.y; };
    // Paint walks all layers with the bottom one's origin, size and cell size, so a layer that
    // differed here would be cut off or land in the wrong cells. Position and scale count too,
    // since the finished picture can only be placed as a whole.
    return same(lower.Origin(), upper.Origin()) && same(lower.Size(), upper.Size()) && lower.CellSize() == upper.CellSize()
        && below.GetPosition() == above.GetPosition() && below.GetScale() == above.GetScale();
}

std::uint64_t TileLayerCache::Fingerprint(std::span<const engine::TileMap* const> layers)
{
    // FNV-1a over what the picture depends on: the layers, which tile sits in each cell, the
    // layers' size, cell size and tint.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    for (const engine::TileMap* layer : layers) {
        const engine::TileMap::Cell origin = layer->Origin();
        const engine::TileMap::Cell size = layer->Size();
        const engine::Vector2 cellSize = layer->CellSize();
        const engine::Color tint = layer->GetColor();
        // Layers and tiles are mixed in by address: it is their identity that counts, not their
        // content.
        mix(&layer, sizeof(layer));
        mix(&origin, sizeof(origin));
        mix(&size, sizeof(size));
        mix(&cellSize, sizeof(cellSize));
        mix(&tint, sizeof(tint));
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                // An empty cell mixes in its null pointer, and the cells come in a fixed order, so
                // moving a tile to another cell changes what is hashed.
                const engine::Tile* tile = layer->GetTile({origin.x + x, origin.y + y});
                mix(&tile, sizeof(tile));
            }
        }
    }
    return hash;
}

TileLayerCache::Picture TileLayerCache::Get(std::span<const engine::TileMap* const> layers, float pixelsPerUnit)
{
    // The span must hold at least one layer, as front() is undefined on an empty one.
    const engine::TileMap& bottom = *layers.front();
    const engine::TileMap::Cell size = bottom.Size();
    if (size.x <= 0 || size.y <= 0) {
        return {};
    }
    const float widest = std::max(static_cast<float>(size.x) * bottom.CellSize().x, static_cast<float>(size.y) * bottom.CellSize().y);
    // The longer side is capped whatever the zoom asks for: 100 cells of one unit allow at most
    // 4096 / 100 = 40.96 pixels per unit.
    const float bucket = std::min(SpriteLibrary::BucketFor(pixelsPerUnit), static_cast<float>(MaxTextureSide) / widest);
    Entry& entry = _pictures[&bottom];
    entry.Used = true;
    const std::uint64_t fingerprint = Fingerprint(layers);
    // A failed Paint leaves the texture null, so the next Get tries again although the fingerprint
    // and bucket were stored.
    if (!entry.Texture || entry.Fingerprint != fingerprint || entry.Bucket != bucket) {
        Paint(layers, bucket, entry);
        entry.Fingerprint = fingerprint;
        entry.Bucket = bucket;
    }
    return {entry.Texture.get(), entry.Opaque};
}

void TileLayerCache::Paint(std::span<const engine::TileMap* const> layers, float bucket, Entry& entry)
{
    const engine::TileMap& bottom = *layers.front();
    const engine::TileMap::Cell origin = bottom.Origin();
    const engine::TileMap::Cell size = bottom.Size();
    const engine::Vector2 cell = bottom.CellSize() * bucket;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) * cell.x)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(size.y) * cell.y)));
    entry.Texture.reset(SDL_CreateTexture(_renderer, SpriteLibrary::TextureFormat(), SDL_TEXTUREACCESS_TARGET, width, height));
    if (!entry.Texture) {
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, entry.Texture.get());
    SDL_SetTextureBlendMode(entry.Texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Starts from the bottom tint alone; a single empty or see-through cell in the bottom layer
    // then turns it off for the whole picture.
    entry.Opaque = bottom.GetColor().a >= 1.0f;
    for (const engine::TileMap* layer : layers) {
        const engine::Color tint = layer->GetColor();
        const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                const engine::Tile* tile = layer->GetTile({origin.x + x, origin.y + y});
                const SpriteTexture* sprite = tile != nullptr ? &_sprites->Get(tile->Sprite(), bucket) : nullptr;
                if (layer == &bottom && (sprite == nullptr || !sprite->Opaque)) {
                    entry.Opaque = false;
                }
                if (sprite == nullptr || sprite->Texture == nullptr) {
                    continue;
                }
                // Cells are drawn edge to edge in whole pixels, so no seam shows between them.
                const int left = static_cast<int>(std::lround(static_cast<float>(x) * cell.x));
                // With cells 10.4 pixels wide the first runs from 0 to 10 and the second from 10
                // to 21 (20.8 rounded): widths differ by a pixel, but neighbours share their edge.
                const int right = static_cast<int>(std::lround(static_cast<float>(x + 1) * cell.x));
                // Cell rows count upwards and texture rows downwards: of three rows, y = 0 is
                // painted between 2 and 3 cell heights from the top.
                const int top = static_cast<int>(std::lround(static_cast<float>(size.y - 1 - y) * cell.y));
                const int lower = static_cast<int>(std::lround(static_cast<float>(size.y - y) * cell.y));
                const SDL_Rect target {left, top, right - left, lower - top};
                // Modulation stays on a texture until it is set again, so it is set before each
                // copy rather than relying on what the last draw left.
                SDL_SetTextureColorMod(sprite->Texture, channel(tint.r), channel(tint.g), channel(tint.b));
                SDL_SetTextureAlphaMod(sprite->Texture, channel(tint.a));
                SDL_RenderCopy(_renderer, sprite->Texture, nullptr, &target);
            }
        }
    }
    // Drawn over the backdrop as it is: an opaque picture needs no blending.
    SDL_SetTextureBlendMode(entry.Texture.get(), entry.Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, previous);
}

void TileLayerCache::EndFrame()
{
    // Erasing an entry destroys its texture, so a Picture obtained from it earlier must no longer
    // be used.
    std::erase_if(_pictures, [](const auto& entry) { return !entry.second.Used; });
    for (auto& [layer, entry] : _pictures) {
        entry.Used = false;
    }
}

} // namespace gridhold::frontend
