#include "frontend/SceneDrawer.h"

#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TileMap.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "frontend/SpriteLibrary.h"
#include "frontend/TextDrawer.h"
#include "frontend/TileLayerCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace gridhold::frontend {
namespace {

// Clamping comes first because a value above 1 would not fit a byte and would wrap when cast.
// Rounding rather than cutting makes 0.5 give 127.5 and so 128.
Uint8 ToByte(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Beams and arcs glow: a wide faint stroke under the line itself.
constexpr float GlowWidth = 3.0f;
constexpr float GlowAlpha = 0.3f;

} // namespace

// The renderer, sprite library and text drawer are kept as plain pointers and not owned, so they
// must outlive this object.
SceneDrawer::SceneDrawer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextDrawer& texts)
    : _renderer(&renderer), _sprites(&sprites), _texts(&texts), _tileLayers(std::make_unique<TileLayerCache>(renderer, sprites))
{
    // The software renderer turns a picture anew on every draw, at a cost that outweighs the
    // rest of the frame; it draws turned copies instead.
    SDL_RendererInfo info;
    // The name is read only if the query succeeded, since a failed query leaves info unset. On
    // failure the flag stays false and rotation is left to SDL.
    _turnsSlowly = SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "software";
}

SceneDrawer::~SceneDrawer() = default;

// World y grows upwards and drawable y downwards, so y is measured back from the bottom of the
// viewport. With an 800 by 600 viewport at (0, 0), the camera at the origin and 60 pixels per
// unit, world (1, 2) becomes screen (460, 420) and then drawable (460, 180).
engine::Vector2 SceneDrawer::ToDrawable(engine::Vector2 world) const
{
    const engine::Vector2 screen = _view.ScreenSize * 0.5f + (world - _view.CameraPosition) * _view.PixelsPerUnit;
    const engine::Rect& viewport = _letterbox.Viewport();
    return {viewport.x + screen.x, viewport.y + viewport.height - screen.y};
}

// Tests the square around the point, not a true circle, so it may keep something just outside a
// corner. Touching an edge counts as on screen. Too small a radius would make things vanish while
// still partly visible.
bool SceneDrawer::IsOnScreen(engine::Vector2 drawable, float radiusPixels) const
{
    const engine::Rect& viewport = _letterbox.Viewport();
    return drawable.x + radiusPixels >= viewport.x && drawable.x - radiusPixels <= viewport.XMax()
        && drawable.y + radiusPixels >= viewport.y && drawable.y - radiusPixels <= viewport.YMax();
}

void SceneDrawer::Follow(engine::Engine& engine)
{
    // A frame followed twice (a screenshot after showing it) emits and ages its particles once.
    const long long frame = engine.GetTime().FrameCount();
    if (frame == _particleFrame) {
        return;
    }
    _particleFrame = frame;
    // Particles live in game time, so a paused game freezes them.
    const float deltaTime = engine.GetTime().DeltaTime();
    _systems.clear();
    engine.GetScenes().ForEachScene([this](engine::Scene& scene) { scene.FindDrawnComponents(_systems); });
    for (const engine::ParticleSystem* system : _systems) {
        if (system->IsDrawn()) {
            _particles.Collect(*system, _layers.IndexOf(system->GetSortingLayer()), deltaTime);
        }
    }
    _particles.Advance(deltaTime);
}

// Remembers pairs of scene and density bucket, so a scene is warmed up once and again when the
// zoom moves to another bucket. Needs PixelsPerUnit of the current frame.
void SceneDrawer::PrepareNewScenes(engine::Engine& engine)
{
    _loaded.clear();
    engine.GetScenes().GetLoadedScenes(_loaded);
    const float bucket = SpriteLibrary::BucketFor(_view.PixelsPerUnit);
    // Scenes no longer loaded are dropped by comparing pointers, without touching the scene. Were
    // they kept, a later scene created at the same address would count as known and not be
    // prepared.
    std::erase_if(_prepared, [this, bucket](const auto& prepared) {
        return prepared.second != bucket || std::find(_loaded.begin(), _loaded.end(), prepared.first) == _loaded.end();
    });
    for (engine::Scene* scene : _loaded) {
        const bool known = std::any_of(_prepared.begin(), _prepared.end(), [scene](const auto& prepared) { return prepared.first == scene; });
        if (!known) {
            Prepare(*scene);
            _prepared.emplace_back(scene, bucket);
        }
    }
}

// Asks the library for pictures ahead of their first draw, so the cost falls here and not in the
// middle of play. The returned textures are ignored.
void SceneDrawer::Prepare(engine::Scene& scene)
{
    // Each picture once, though a pool holds many units showing it.
    std::set<std::pair<std::string_view, float>> pictures;
    // Reads _sceneSprites, so that list must be refilled before each call. The set drops repeats
    // of the same name and bucket.
    const auto add = [this](std::set<std::pair<std::string_view, float>>& into) {
        for (const engine::SpriteRenderer* sprite : _sceneSprites) {
            if (!sprite->GetSprite().empty()) {
                const engine::Vector3 scale = sprite->GetNode().GetScale();
                // The larger of the two scales sets the density, as in DrawSprite; scales of 2 and
                // 0.5 ask for 2 times PixelsPerUnit. If the two formulas drifted apart, the
                // pictures prepared here would not be those asked for when drawing.
                into.emplace(sprite->GetSprite(), SpriteLibrary::BucketFor(_view.PixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y))));
            }
        }
    };
    _sceneSprites.clear();
    scene.FindComponents(_sceneSprites, true);
    add(pictures);
    for (const auto& [name, bucket] : pictures) {
        _sprites->Get(name, bucket);
    }
    if (!_turnsSlowly) {
        return;
    }
    // The units of the pools are what turns: enemies, towers, projectiles, effects.
    std::set<std::pair<std::string_view, float>> turning;
    _pools.clear();
    scene.FindComponents(_pools, true);
    _samples.clear();
    for (const engine::ObjectPool* pool : _pools) {
        pool->GetSamples(_samples);
    }
    for (const engine::SceneObject* sample : _samples) {
        // Cleared for each sample, otherwise the sprites gathered for the whole scene above would
        // be turned as well.
        _sceneSprites.clear();
        sample->GetComponentsInChildren(_sceneSprites, true);
        add(turning);
    }
    const float stepDegrees = 360.0f / static_cast<float>(SpriteLibrary::TurnSteps);
    for (const auto& [name, bucket] : turning) {
        // Starts at 1 because step 0 is the upright picture, which DrawSprite takes from Get. If
        // TurnSteps were 36, this would ask for 10, 20 and so on up to 350 degrees.
        for (int step = 1; step < SpriteLibrary::TurnSteps; ++step) {
            _sprites->GetTurned(name, bucket, static_cast<float>(step) * stepDegrees);
        }
    }
}

void SceneDrawer::Collect(engine::Engine& engine)
{
    _found.clear();
    _items.clear();
    engine.GetScenes().ForEachScene([this](engine::Scene& scene) { scene.FindDrawnComponents(_found); });
    int sequence = 0;
    for (engine::Renderer* renderer : _found) {
        if (!renderer->IsDrawn() || dynamic_cast<const engine::ParticleSystem*>(renderer) != nullptr) {
            continue;
        }
        Item item {_layers.IndexOf(renderer->GetSortingLayer()), renderer->GetSortingOrder(), sequence++, renderer};
        item.Tiles = dynamic_cast<const engine::TileMap*>(renderer);
        _items.push_back(item);
    }
    for (const ParticleField::Particle& particle : _particles.Particles()) {
        _items.push_back({particle.Layer, particle.Order, sequence++, nullptr, &particle});
    }
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.Layer != b.Layer) {
            return a.Layer < b.Layer;
        }
        if (a.Order != b.Order) {
            return a.Order < b.Order;
        }
        return a.Sequence < b.Sequence;
    });
    PaintTileRuns();
}

// Merges neighbouring tile maps into one picture and packs the list in place. Items T1, T2, S, T3
// become T1 with the picture of T1 and T2, then S, then T3, provided T1 and T2 can share. A sprite
// between two maps ends the run, which keeps it above the one and below the other. Must run after
// the sort.
void SceneDrawer::PaintTileRuns()
{
    // Painted now, before the frame is drawn: painting switches the renderer's target.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _items.size();) {
        // A copy, because the slot at kept may be overwritten later. Since kept never passes i, no
        // unread item is lost.
        Item item = _items[i++];
        if (item.Tiles != nullptr) {
            _run.assign(1, item.Tiles);
            while (i < _items.size() && _items[i].Tiles != nullptr && TileLayerCache::CanShare(*item.Tiles, *_items[i].Tiles)) {
                _run.push_back(_items[i++].Tiles);
            }
            item.TilesPicture = _tileLayers->Get(_run, _view.PixelsPerUnit * std::abs(item.Tiles->GetNode().GetScale().x));
            // A run without a picture is dropped here, so DrawTiles can count on a texture.
            if (item.TilesPicture.Texture == nullptr) {
                continue;
            }
        }
        _items[kept++] = item;
    }
    _items.resize(kept);
    _tileLayers->EndFrame();
}

void SceneDrawer::Clear(bool pictureCovered)
{
    // The picture is cleared to the backdrop in one pass, unless an opaque ground covers it
    // anyway; only the bars around it are black.
    if (!pictureCovered) {
        const SDL_Color backdrop = ToSdl(Backdrop);
        SDL_SetRenderDrawColor(_renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
        SDL_RenderClear(_renderer);
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        return;
    }
    const engine::Rect& viewport = _letterbox.Viewport();
    const int left = static_cast<int>(viewport.x);
    const int top = static_cast<int>(viewport.y);
    const int right = static_cast<int>(viewport.x + viewport.width);
    const int bottom = static_cast<int>(viewport.y + viewport.height);
    const SDL_Rect bars[] {{0, 0, left, height}, {right, 0, width - right, height}, {left, 0, right - left, top},
                           {left, bottom, right - left, height - bottom}};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(_renderer, &bar);
        }
    }
}

void SceneDrawer::Draw(engine::Engine& engine)
{
    _drawn = 0;
    const engine::Rect& viewport = _letterbox.Viewport();
    const SDL_Rect picture {static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
                            static_cast<int>(viewport.height)};

    Follow(engine);
    const engine::Camera* camera = engine.FindComponent<engine::Camera>();
    if (camera == nullptr) {
        Clear(false);
        return;
    }
    _view.CameraPosition = camera->GetNode().GetPosition().XY();
    _view.ScreenSize = {viewport.width, viewport.height};
    _view.PixelsPerUnit = viewport.height / (2.0f * std::max(camera->GetOrthographicSize(), 1e-3f));
    PrepareNewScenes(engine);
    Collect(engine);
    Clear(GroundCovers(picture));

    SDL_RenderSetClipRect(_renderer, &picture);
    const double now = engine.GetTime().GameTime();
    for (const Item& item : _items) {
        if (item.Particle != nullptr) {
            DrawParticle(*item.Particle);
        } else if (item.Tiles != nullptr) {
            DrawTiles(*item.Tiles, item.TilesPicture);
        } else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(item.Source)) {
            DrawSprite(*sprite);
        } else if (const auto* line = dynamic_cast<const engine::LineRenderer*>(item.Source)) {
            DrawLine(*line);
        } else if (const auto* trail = dynamic_cast<const engine::TrailRenderer*>(item.Source)) {
            DrawTrail(*trail, now);
        } else if (const auto* label = dynamic_cast<const engine::TextLabel*>(item.Source)) {
            DrawText(*label);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _texts->EndFrame();
}

void SceneDrawer::DrawSprite(const engine::SpriteRenderer& sprite)
{
    if (sprite.GetSprite().empty() || sprite.GetColor().a <= 0.0f || sprite.GetFillAmount() <= 0.0f) {
        return;
    }
    const engine::Node& node = sprite.GetNode();
    const engine::Vector3 scale = node.GetScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    const float density = _view.PixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    const float fill = sprite.GetFillAmount();
    int flip = SDL_FLIP_NONE;
    if (sprite.IsFlippedX() != (scale.x < 0.0f)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (sprite.IsFlippedY() != (scale.y < 0.0f)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    const float rotation = node.GetRotation();
    // A renderer that turns pictures slowly draws a turned copy instead, unless the sprite is
    // cut (a fill) or mirrored, which the copies do not cover.
    const bool turnedCopy = _turnsSlowly && rotation != 0.0f && fill >= 1.0f && flip == SDL_FLIP_NONE;
    const SpriteTexture* texture = turnedCopy ? _sprites->GetTurned(sprite.GetSprite(), density, rotation) : nullptr;
    const bool turned = texture != nullptr;
    if (!turned) {
        texture = &_sprites->Get(sprite.GetSprite(), density);
    }
    if (texture->Texture == nullptr) {
        return;
    }
    const float width = texture->Size.x * std::abs(scale.x) * _view.PixelsPerUnit;
    const float height = texture->Size.y * std::abs(scale.y) * _view.PixelsPerUnit;
    const engine::Vector2 anchor = ToDrawable(node.GetPosition().XY());
    if (!IsOnScreen(anchor, width + height)) {
        return;
    }
    // A fill shows the picture's left share.
    const int shown = std::max(1, static_cast<int>(std::lround(static_cast<float>(texture->Width) * fill)));
    const SDL_FPoint pivot {texture->Pivot.x * width, (1.0f - texture->Pivot.y) * height};
    const SDL_Color tint = ToSdl(sprite.GetColor());
    SDL_SetTextureColorMod(texture->Texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture->Texture, tint.a);
    if (turned || (rotation == 0.0f && flip == SDL_FLIP_NONE)) {
        // Only the visible texels are copied, to where they lie in the whole picture.
        const TexelBox& visible = texture->Visible;
        const int right = std::min(visible.Left + visible.Width, shown);
        if (right <= visible.Left) {
            return;
        }
        const engine::Vector2 pixelsPerTexel {width / static_cast<float>(texture->Width), height / static_cast<float>(texture->Height)};
        const SDL_Rect source {visible.Left, visible.Top, right - visible.Left, visible.Height};
        const SDL_FRect target {anchor.x - pivot.x + static_cast<float>(source.x) * pixelsPerTexel.x,
                                anchor.y - pivot.y + static_cast<float>(source.y) * pixelsPerTexel.y,
                                static_cast<float>(source.w) * pixelsPerTexel.x, static_cast<float>(source.h) * pixelsPerTexel.y};
        SDL_RenderCopyF(_renderer, texture->Texture, &source, &target);
    } else {
        const SDL_Rect source {0, 0, shown, texture->Height};
        const SDL_FRect target {anchor.x - pivot.x, anchor.y - pivot.y, width * fill, height};
        // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
        SDL_RenderCopyExF(_renderer, texture->Texture, &source, &target, -static_cast<double>(rotation), &pivot,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++_drawn;
}

// Draws a band through points given in drawable pixels, with widths and colours that must be as
// long as the point list. Each point yields two vertices, half a width to either side. With fewer
// than two points there are no triangles and nothing is drawn.
void SceneDrawer::DrawStrip(const std::vector<engine::Vector2>& points, const std::vector<float>& widths,
                            const std::vector<engine::Color>& colors)
{
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours, so the two segments share one
        // pair of vertices and no gap opens at the bend. The ends use themselves in place of the
        // missing neighbour.
        const engine::Vector2 before = points[i > 0 ? i - 1 : i];
        const engine::Vector2 after = points[i + 1 < points.size() ? i + 1 : i];
        const engine::Vector2 direction = (after - before).Normalized();
        const engine::Vector2 side = engine::Vector2 {-direction.y, direction.x} * (widths[i] * 0.5f);
        const SDL_Color color = ToSdl(colors[i]);
        vertices.push_back({{points[i].x + side.x, points[i].y + side.y}, color, {0.0f, 0.0f}});
        vertices.push_back({{points[i].x - side.x, points[i].y - side.y}, color, {0.0f, 0.0f}});
        if (i > 0) {
            // For point 1 the base is 2, giving triangles 0, 1, 2 and 1, 3, 2: the two halves of
            // the segment from point 0.
            const int base = static_cast<int>(i) * 2;
            indices.insert(indices.end(), {base - 2, base - 1, base, base - 1, base + 1, base});
        }
    }
    if (!indices.empty()) {
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++_drawn;
    }
}

void SceneDrawer::DrawLine(const engine::LineRenderer& line)
{
    if (line.GetPointCount() < 2) {
        return;
    }
    std::vector<engine::Vector2> points;
    for (const engine::Vector3& point : line.GetPoints()) {
        points.push_back(ToDrawable(point.XY()));
    }
    // At least one pixel, so thin lines do not vanish when zoomed out.
    const float width = std::max(1.0f, line.GetWidth() * _view.PixelsPerUnit);
    engine::Color glow = line.GetColor();
    glow.a *= GlowAlpha;
    DrawStrip(points, std::vector<float>(points.size(), width * GlowWidth), std::vector<engine::Color>(points.size(), glow));
    DrawStrip(points, std::vector<float>(points.size(), width), std::vector<engine::Color>(points.size(), line.GetColor()));
}

void SceneDrawer::DrawTrail(const engine::TrailRenderer& trail, double now)
{
    const auto recorded = trail.GetPoints();
    if (recorded.empty()) {
        return;
    }
    std::vector<engine::Vector2> points;
    std::vector<float> widths;
    std::vector<engine::Color> colors;
    const float width = std::max(1.0f, trail.GetWidth() * _view.PixelsPerUnit);
    auto add = [&](engine::Vector2 world, double time) {
        // Older points are thinner and fainter: the trail fades out behind the projectile.
        const float life = std::clamp(1.0f - static_cast<float>((now - time) / std::max(trail.GetLifetime(), 1e-3f)), 0.0f, 1.0f);
        points.push_back(ToDrawable(world));
        widths.push_back(width * life);
        engine::Color color = trail.GetColor();
        color.a *= life;
        colors.push_back(color);
    };
    for (const engine::TrailPoint& point : recorded) {
        add(point.Position.XY(), point.Time);
    }
    // The recorded points may lag behind the node, so its present position closes the strip at
    // full width. It also lets a single recorded point form a segment.
    add(trail.GetNode().GetPosition().XY(), now);
    DrawStrip(points, widths, colors);
}

void SceneDrawer::DrawText(const engine::TextLabel& label)
{
    const engine::Vector2 anchor = ToDrawable(label.GetNode().GetPosition().XY());
    const float height = label.GetSize() * std::abs(label.GetNode().GetScale().y) * _view.PixelsPerUnit;
    // A rough bound that takes each character to be as wide as the text is high, so the true width
    // need not be measured for labels far away.
    if (!IsOnScreen(anchor, height * static_cast<float>(label.GetText().size()))) {
        return;
    }
    TextDrawer::Anchor alignment = TextDrawer::Anchor::Center;
    if (label.GetAlignment() == engine::TextLabel::Alignment::Left) {
        alignment = TextDrawer::Anchor::Left;
    } else if (label.GetAlignment() == engine::TextLabel::Alignment::Right) {
        alignment = TextDrawer::Anchor::Right;
    }
    _texts->Draw(label.GetText(), height, anchor, alignment, label.GetColor());
    ++_drawn;
}

bool SceneDrawer::GroundCovers(const SDL_Rect& picture) const
{
    if (_items.empty() || _items.front().Tiles == nullptr || !_items.front().TilesPicture.Opaque) {
        return false;
    }
    // Drawn rectangles start and end at whole pixels.
    const SDL_FRect ground = TilesTarget(*_items.front().Tiles);
    return std::floor(ground.x) <= static_cast<float>(picture.x) && std::floor(ground.y) <= static_cast<float>(picture.y)
        && std::floor(ground.x + ground.w) >= static_cast<float>(picture.x + picture.w)
        && std::floor(ground.y + ground.h) >= static_cast<float>(picture.y + picture.h);
}

SDL_FRect SceneDrawer::TilesTarget(const engine::TileMap& layer) const
{
    const engine::Node& node = layer.GetNode();
    const engine::Vector3 scale = node.GetScale();
    const engine::Vector2 cell {layer.CellSize().x * scale.x, layer.CellSize().y * scale.y};
    const engine::Vector2 lowerLeft = node.GetPosition().XY()
        + engine::Vector2 {static_cast<float>(layer.Origin().x) * cell.x, static_cast<float>(layer.Origin().y) * cell.y};
    const engine::Vector2 upperRight = lowerLeft + engine::Vector2 {static_cast<float>(layer.Size().x) * cell.x, static_cast<float>(layer.Size().y) * cell.y};
    const engine::Vector2 topLeft = ToDrawable({lowerLeft.x, upperRight.y});
    const engine::Vector2 bottomRight = ToDrawable({upperRight.x, lowerLeft.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void SceneDrawer::DrawTiles(const engine::TileMap& layer, const TileLayerCache::Picture& picture)
{
    const SDL_FRect target = TilesTarget(layer);
    // The layers' tints are in the picture.
    SDL_RenderCopyF(_renderer, picture.Texture, nullptr, &target);
    ++_drawn;
}

void SceneDrawer::DrawParticle(const ParticleField::Particle& particle)
{
    const float size = particle.CurrentSize() * _view.PixelsPerUnit;
    const engine::Vector2 centre = ToDrawable(particle.Position);
    // Below half a pixel a particle would hardly show, so it is skipped before a texture is looked
    // up.
    if (size < 0.5f || !IsOnScreen(centre, size)) {
        return;
    }
    const bool spark = particle.Form == ParticleLook::Shape::Spark;
    const SpriteTexture& texture = _sprites->Get(spark ? "particle_spark" : "particle_soft", size);
    if (texture.Texture == nullptr) {
        return;
    }
    const float width = texture.Size.x * size;
    const float height = texture.Size.y * size;
    const SDL_FRect target {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const SDL_Color tint = ToSdl(particle.CurrentColor());
    SDL_SetTextureColorMod(texture.Texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.Texture, tint.a);
    // A null centre makes SDL turn the picture about the middle of the target, which is the
    // particle's position. The angle is negated as in DrawSprite.
    SDL_RenderCopyExF(_renderer, texture.Texture, nullptr, &target, -static_cast<double>(particle.Rotation), nullptr, SDL_FLIP_NONE);
    ++_drawn;
}

} // namespace gridhold::frontend
