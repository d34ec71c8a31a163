#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "frontend/Letterbox.h"
#include "frontend/ParticleField.h"
#include "frontend/SortingLayers.h"
#include "frontend/TileLayerCache.h"

#include <memory>
#include <vector>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace gridhold::engine {
class Camera;
class Scene;
class Engine;
class LineRenderer;
class ObjectPool;
class SceneObject;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextLabel;
class TileMap;
class TrailRenderer;
}

namespace gridhold::frontend {

class SpriteLibrary;
class TextDrawer;

// Draws what the scenes hold through the first active camera: sprites, lines, trails, particles
// and world-space text, by sorting layer, then order within the layer, then creation order.
// The first frame that shows a newly loaded scene first paints every sprite the scene can show,
// its pooled units' included, and on a renderer that turns pictures slowly every turned copy of
// the pooled units' sprites, so that play does not wait for pictures.
class SceneDrawer {
public:
    // Behind the map, where the picture has no ground.
    static constexpr engine::Color Backdrop {0.09f, 0.11f, 0.1f, 1.0f};

    SceneDrawer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextDrawer& texts);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
    // Clears the window, draws the frame into the letterboxed picture.
    void Draw(engine::Engine& engine);
    // Takes the frame's particle emissions and ages the particles without drawing, for frames
    // that are played but not shown. Drawing does it too; a frame counts once.
    void Follow(engine::Engine& engine);

    // How many things the last frame drew (for the benchmark's report).
    int DrawnCount() const { return _drawn; }

private:
    struct Item {
        int Layer = 0;
        int Order = 0;
        int Sequence = 0;
        const engine::Renderer* Source = nullptr;
        const ParticleField::Particle* Particle = nullptr;
        const engine::TileMap* Tiles = nullptr;
        // Of the run of layers starting at Tiles.
        TileLayerCache::Picture TilesPicture;
    };
    struct View {
        engine::Vector2 CameraPosition;
        // Screen pixels per world unit.
        float PixelsPerUnit = 1.0f;
        engine::Vector2 ScreenSize;
    };

    void Clear(bool pictureCovered);
    // The first thing drawn is an opaque ground over the whole picture.
    bool GroundCovers(const SDL_Rect& picture) const;
    SDL_FRect TilesTarget(const engine::TileMap& layer) const;
    void PrepareNewScenes(engine::Engine& engine);
    void Prepare(engine::Scene& scene);
    void Collect(engine::Engine& engine);
    // Runs of tile layers next to each other in the drawing order get one picture.
    void PaintTileRuns();
    engine::Vector2 ToDrawable(engine::Vector2 world) const;
    bool IsOnScreen(engine::Vector2 drawable, float radiusPixels) const;

    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawLine(const engine::LineRenderer& line);
    void DrawTrail(const engine::TrailRenderer& trail, double now);
    void DrawText(const engine::TextLabel& label);
    void DrawParticle(const ParticleField::Particle& particle);
    void DrawTiles(const engine::TileMap& layer, const TileLayerCache::Picture& picture);
    // A strip of quads through drawable points with per-point widths and colours.
    void DrawStrip(const std::vector<engine::Vector2>& points, const std::vector<float>& widths, const std::vector<engine::Color>& colors);

    SDL_Renderer* _renderer;
    SpriteLibrary* _sprites;
    TextDrawer* _texts;
    std::unique_ptr<TileLayerCache> _tileLayers;
    Letterbox _letterbox;
    SortingLayers _layers;
    ParticleField _particles;
    View _view;
    std::vector<engine::Renderer*> _found;
    std::vector<engine::ParticleSystem*> _systems;
    std::vector<Item> _items;
    std::vector<const engine::TileMap*> _run;
    std::vector<engine::Scene*> _loaded;
    std::vector<engine::SpriteRenderer*> _sceneSprites;
    std::vector<engine::ObjectPool*> _pools;
    std::vector<engine::SceneObject*> _samples;
    // The scenes whose sprites are painted, and the density they are painted for.
    std::vector<std::pair<const engine::Scene*, float>> _prepared;
    long long _particleFrame = -1;
    bool _turnsSlowly = false;
    int _drawn = 0;
};

} // namespace gridhold::frontend
