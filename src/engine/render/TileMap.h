#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace gridhold::engine {

// What one cell of a tile map shows. Games derive their own tile assets to carry rules.
class Tile {
public:
    explicit Tile(std::string sprite) : _sprite(std::move(sprite)) {}
    virtual ~Tile() = default;

    const std::string& Sprite() const { return _sprite; }

private:
    std::string _sprite;
};

// A layer of square cells drawn together (ground, roads, water, mountains). Cells are addressed
// by integer coordinates; Origin is the coordinate of the lower-left cell, so the layer covers
// Origin to Origin + Size - 1. The colour tints every tile. Plain data: the front end draws it.
class TileMap : public Renderer {
public:
    struct Cell {
        int x = 0;
        int y = 0;
    };

    // Clears every tile and covers `size` cells from `origin`.
    void Resize(Cell origin, Cell size);
    Cell Origin() const { return _origin; }
    Cell Size() const { return _size; }

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }

    // Null for an empty cell or one outside the layer.
    const Tile* GetTile(Cell cell) const;
    bool HasTile(Cell cell) const { return GetTile(cell) != nullptr; }
    // Ignored outside the layer.
    void SetTile(Cell cell, std::shared_ptr<const Tile> tile);

    // The rectangle the cells cover in the layer's own coordinates.
    Vector2 LocalBoundsCenter() const;
    Vector2 LocalBoundsExtent() const;

private:
    int IndexOf(Cell cell) const;

    Cell _origin;
    Cell _size;
    Vector2 _cellSize {1.0f, 1.0f};
    std::vector<std::shared_ptr<const Tile>> _tiles;
};

} // namespace gridhold::engine
