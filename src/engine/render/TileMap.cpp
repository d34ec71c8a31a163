/*
 * Stores the layer as one row-major array whose index comes from origin and size, so reads and
 * writes share a single bounds check. Resizing replaces origin, size and tiles together. The
 * bounds are computed on demand and ignore which cells are filled.
 */
#include "engine/render/TileMap.h"

namespace gridhold::engine {

void TileMap::Resize(Cell origin, Cell size)
{
    _origin = origin;
    _size = {size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0};
    _tiles.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y), nullptr);
}

const Tile* TileMap::GetTile(Cell cell) const
{
    const int index = IndexOf(cell);
    return index < 0 ? nullptr : _tiles[static_cast<std::size_t>(index)].get();
}

void TileMap::SetTile(Cell cell, std::shared_ptr<const Tile> tile)
{
    const int index = IndexOf(cell);
    if (index >= 0) {
        _tiles[static_cast<std::size_t>(index)] = std::move(tile);
    }
}

Vector2 TileMap::LocalBoundsCenter() const
{
    const Vector2 lowerLeft {static_cast<float>(_origin.x) * _cellSize.x, static_cast<float>(_origin.y) * _cellSize.y};
    return lowerLeft + LocalBoundsExtent();
}

Vector2 TileMap::LocalBoundsExtent() const
{
    return {static_cast<float>(_size.x) * _cellSize.x * 0.5f, static_cast<float>(_size.y) * _cellSize.y * 0.5f};
}

int TileMap::IndexOf(Cell cell) const
{
    const int column = cell.x - _origin.x;
    const int row = cell.y - _origin.y;
    if (column < 0 || row < 0 || column >= _size.x || row >= _size.y) {
        return -1;
    }
    // With origin (-2, -1) and size 4 by 3, cell (0, 1) is column 2, row 2, hence index 10.
    return row * _size.x + column;
}

} // namespace gridhold::engine
