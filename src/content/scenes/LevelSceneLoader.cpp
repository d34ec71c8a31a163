/*
 * Loads a level scene from JSON, lays it over the scenes it extends and turns the merged document
 * into a LevelScene, gathering problems rather than giving up at the first one. Load checks the
 * name, lets SceneDocumentReader resolve the chain of files, then hands the result to
 * SceneBuilder. The builder reads sections in a fixed order because later ones look up what
 * earlier ones stored: positions need the tile grid, waves and indicators need the paths,
 * objectives need the map objects. All stages append to one problem list, and a scene is returned
 * only if that list has not grown.
 */
#include "content/scenes/LevelSceneLoader.h"

#include "content/enemies/Enemy.h"
#include "content/json/JsonDocumentReader.h"
#include "content/json/JsonObjectReader.h"
#include "content/scenes/MapObjectFootprint.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <system_error>

namespace gridhold {
namespace {

using engine::Vector2;

// A chain of Heroic over Normal scenes is short; anything deeper is a loop gone unnoticed.
constexpr std::size_t MaxExtendsDepth = 8;

// A level builds every cell, bakes every path and sizes its registry by its largest wave, so
// sizes far beyond any level are refused rather than tried. The shipped scenes stay well below.
constexpr int MaxMapSide = 256;
// Upper bound for the Count of a single group; the sum over a wave has its own bound below.
constexpr int MaxGroupCount = 1000;
// Compared with the sum of all group counts in a wave: five groups of 1000 just fit, one enemy
// more is refused.
constexpr int MaxWaveEnemies = 5000;
constexpr std::size_t MaxPathPoints = 100000;
// With this density a spline reaches MaxSplineSamples at a length of 10000 units; with the default
// of 12 per unit it may be about 83333 units long.
constexpr int MaxCachedPointsPerUnit = 100;
constexpr double MaxSplineSamples = 1000000.0;

// The name that problems carry, relative to the data folder. The path opened on disk is built
// separately in Parse from the configured folder.
std::string FileName(std::string_view sceneName)
{
    return "scenes/" + std::string(sceneName) + ".json";
}

std::string Describe(Vector2 point)
{
    return fmt::format("({}, {})", point.x, point.y);
}

// Reads one file, then what it extends underneath it.
class SceneDocumentReader {
public:
    SceneDocumentReader(const std::filesystem::path& folder, std::vector<ContentProblem>& problems,
                        std::vector<LocalizationKeyUse>& keyUses)
        : _folder(folder), _problems(problems), _keyUses(keyUses)
    {
    }

    // The merged document, or nothing when a file of the chain cannot be read.
    std::optional<nlohmann::json> Read(const std::string& sceneName, std::vector<std::string>& chain)
    {
        // Each file of the chain gets its own ContentFile, so a fault in a base scene is reported
        // under the base's name and not under the scene that extends it.
        const ContentFile file {FileName(sceneName), _problems, _keyUses};
        std::optional<nlohmann::json> document = Parse(sceneName, file);
        // A document without Extends ends the recursion. A root that is not an object is handed
        // back as it is, since it has no fields to follow.
        if (!document || !document->is_object() || !document->contains("Extends")) {
            return document;
        }
        const nlohmann::json& extends = (*document)["Extends"];
        // The type test comes first because get_ref needs a string. The name test keeps the value
        // from becoming a file path before its characters are checked.
        if (!extends.is_string() || !LevelSceneLoader::IsSceneName(extends.get_ref<const std::string&>())) {
            file.Report("/Extends", "expected the name of another scene (letters, digits, '_' and '-'), found " +
                                        DescribeJson(extends));
            return std::nullopt;
        }
        const std::string baseName = extends.get<std::string>();
        // The chain holds the requested scene and every base entered so far, at most eight names.
        // If A extends B and B extends A, the chain is {A, B} when B is read, so the loop is found
        // there and reported in B's file.
        if (std::find(chain.begin(), chain.end(), baseName) != chain.end() || chain.size() >= MaxExtendsDepth) {
            file.Report("/Extends", "expected a scene that does not extend this one again, found \"" + baseName + "\"");
            return std::nullopt;
        }
        chain.push_back(baseName);
        // The base resolves its own Extends first, so what comes back is already fully merged. A
        // failure travels up the chain, and each file that extends the unreadable one adds its own
        // report.
        std::optional<nlohmann::json> base = Read(baseName, chain);
        if (!base) {
            file.Report("/Extends", "expected a readable scene to extend, found \"" + baseName + "\" unreadable");
            return std::nullopt;
        }
        // Removed so that the merged document does not carry the field along. The reference
        // extends points into this document and must not be used after this line.
        document->erase("Extends");
        // The base is the target and this scene the patch, so this scene's values win. By the
        // rules of a JSON merge patch, a null here deletes the field from the base instead of
        // storing null.
        base->merge_patch(*document);
        return base;
    }

private:
    std::optional<nlohmann::json> Parse(const std::string& sceneName, const ContentFile& file) const
    {
        const std::filesystem::path path = _folder / (sceneName + ".json");
        std::error_code error;
        // The overload with an error code does not throw on a file system error; such an error
        // counts as a missing file and is reported like one.
        if (!std::filesystem::is_regular_file(path, error)) {
            file.Report("", "expected a scene file, found none");
            return std::nullopt;
        }
        return ReadJsonDocument(path, file);
    }

    // These are references to the caller's objects, so the reader must not outlive them; Load uses
    // it as a temporary within one statement.
    const std::filesystem::path& _folder;
    std::vector<ContentProblem>& _problems;
    std::vector<LocalizationKeyUse>& _keyUses;
};

// The four values are passed by position, so their order must match CustomFloatValue. A braced
// list is evaluated from left to right, which also fixes the order in which problems appear.
CustomFloatValue ReadPerDifficulty(JsonObjectReader& values)
{
    return {values.Float("Easy", 0.0f, 0.0f), values.Float("Normal", 0.0f, 0.0f), values.Float("Hard", 0.0f, 0.0f),
            values.Float("Hardcore", 0.0f, 0.0f)};
}

// Reports a missing field and still returns a default vector, so the caller can go on and find
// further problems. The report alone is enough to make Load refuse the scene.
Vector2 RequiredVector2(JsonObjectReader& reader, std::string_view field)
{
    if (!reader.Has(field)) {
        reader.File().Report(reader.Pointer(field), "expected an array of two numbers, found nothing");
    }
    return reader.Vector2(field, {});
}

// Turns the merged document into the scene record, checking every reference on the way.
class SceneBuilder {
public:
    SceneBuilder(LevelScene& scene, const ContentFile& file, const LevelSceneLoader::EnemyFinder& findEnemy)
        : _scene(scene), _file(file), _findEnemy(findEnemy)
    {
    }

    void Build(JsonObjectReader& reader)
    {
        // Without tiles the grid stays unset, and the position checks of the later sections are
        // skipped rather than failing one by one.
        if (!reader.Has("Tiles")) {
            _file.Report("/Tiles", "expected the tile layers (an object), found nothing");
        }
        reader.Object("Tiles", [this](JsonObjectReader& tiles) { ReadTiles(tiles); });
        reader.Objects("MapObjects", [this](JsonObjectReader& object, std::size_t) { ReadMapObject(object); });
        // The result is the number of entries, and it is 0 for an absent list as well as an empty
        // one, so both get the same report.
        if (reader.Objects("Bases", [this](JsonObjectReader& base, std::size_t) { ReadBase(base); }) == 0) {
            _file.Report("/Bases", "expected at least one base, found none");
        }
        reader.Objects("Decorations", [this](JsonObjectReader& decoration, std::size_t) { ReadDecoration(decoration); });
        // Paths must be read before PathIndicators and Waves, which look their paths up by name in
        // the scene.
        if (reader.Objects("Paths", [this](JsonObjectReader& path, std::size_t) { ReadPath(path); }) == 0) {
            _file.Report("/Paths", "expected at least one enemy path, found none");
        }
        reader.Objects("PathIndicators", [this](JsonObjectReader& indicator, std::size_t) { ReadPathIndicator(indicator); });
        if (!reader.Has("Waves")) {
            _file.Report("/Waves", "expected the wave lists (an object), found nothing");
        }
        reader.Object("Waves", [this](JsonObjectReader& waves) { ReadWavesSet(waves); });
        reader.Objects("Objectives", [this](JsonObjectReader& objective, std::size_t) { ReadObjective(objective); });
        reader.Object("Camera", [this](JsonObjectReader& camera) { ReadCamera(camera); });
    }

private:
    SceneTiles& Tiles() { return _scene.Tiles; }
    // Stays false until CheckLayers has accepted the shape of every layer. Callers test it first,
    // so one malformed layer does not bring a misleading position problem for every object.
    bool HasGrid() const { return _scene.Tiles.Width > 0 && _scene.Tiles.Height > 0; }

    // Half-open like the cells themselves: a point on the top or right edge is in no cell.
    bool IsInCell(Vector2 point) const
    {
        // With the origin at (0, 0) and a map of 10 x 8 units, (0, 0) is inside while (10, 3) is
        // not, because 10 is already the far edge.
        const SceneTiles& tiles = _scene.Tiles;
        const Vector2 top = tiles.Origin + tiles.Size();
        return point.x >= tiles.Origin.x && point.x < top.x && point.y >= tiles.Origin.y && point.y < top.y;
    }

    std::string MapArea() const
    {
        const Vector2 top = _scene.Tiles.Origin + _scene.Tiles.Size();
        return fmt::format("x from {} to {}, y from {} to {}", _scene.Tiles.Origin.x, top.x, _scene.Tiles.Origin.y, top.y);
    }

    void ReadTiles(JsonObjectReader& reader)
    {
        SceneTiles& tiles = Tiles();
        tiles.CellSize = reader.Vector2("CellSize", {1.0f, 1.0f});
        if (tiles.CellSize.x <= 0.0f || tiles.CellSize.y <= 0.0f) {
            _file.Report(reader.Pointer("CellSize"), "expected a cell size above 0, found " + Describe(tiles.CellSize));
            // The fallback lets the remaining checks work with a positive map size; the scene is
            // refused anyway because of the report above.
            tiles.CellSize = {1.0f, 1.0f};
        }
        tiles.Origin = reader.Vector2("Origin", {});
        reader.Objects("Legend", [this](JsonObjectReader& entry, std::size_t) { ReadLegendEntry(entry); });
        reader.Objects("Layers", [this](JsonObjectReader& layer, std::size_t index) { ReadLayer(layer, index); });
        // Must follow both lists: it compares the layers with each other and looks their symbols
        // up in the complete legend.
        CheckLayers(reader.Pointer("Layers"));
    }

    void ReadLegendEntry(JsonObjectReader& reader)
    {
        const std::string symbol = reader.String("Symbol");
        TileLegendEntry entry;
        entry.Sprite = reader.String("Sprite");
        // Type stays unset when the scene gives none, which differs from Simple: CheckSymbols
        // refuses an untyped symbol in the background but accepts it in other layers.
        if (reader.Has("Type")) {
            entry.Type = reader.Enum("Type", TileType::Simple);
        }
        // The length test guards the access to symbol[0]. It counts bytes, so a character that
        // UTF-8 writes in several bytes is refused. The space is reserved for cells without a
        // tile.
        if (symbol.size() != 1 || symbol[0] == TileLayerData::Empty) {
            _file.Report(reader.Pointer("Symbol"), "expected one character other than a space, found \"" + symbol + "\"");
            return;
        }
        // On a repeated symbol emplace changes nothing, so the first entry stays in the legend
        // while the second is reported.
        if (!Tiles().Legend.emplace(symbol[0], std::move(entry)).second) {
            _file.Report(reader.Pointer("Symbol"), "expected a symbol not yet in the legend, found \"" + symbol + "\" again");
        }
    }

    void ReadLayer(JsonObjectReader& reader, std::size_t index)
    {
        TileLayerData layer;
        layer.Name = reader.NonEmptyString("Name", true);
        layer.Role = reader.Enum("Role", TileLayerRole::Decoration);
        layer.Rows = reader.StringList("Rows");
        layer.Color = reader.Color("Color", {});
        // The default is the layer's place in the list, so layers without an order of their own
        // are numbered as they are written.
        layer.SortingOrder = reader.Int("SortingOrder", static_cast<int>(index));
        // Grows in step with Layers, one entry for each, because CheckLayers runs after the
        // readers are gone and needs the pointer for its reports.
        _layerPointers.push_back(reader.Pointer("Rows"));
        Tiles().Layers.push_back(std::move(layer));
    }

    // Every layer covers the same rectangle of cells and every symbol is in the legend.
    void CheckLayers(const std::string& layersPointer)
    {
        SceneTiles& tiles = Tiles();
        const auto countRole = [&tiles](TileLayerRole role) {
            return std::count_if(tiles.Layers.begin(), tiles.Layers.end(), [role](const TileLayerData& layer) { return layer.Role == role; });
        };
        // With exactly one background guaranteed, the dereference of FindLayer below always has a
        // layer to refer to. Returning here leaves Width and Height unset.
        if (countRole(TileLayerRole::Background) != 1) {
            _file.Report(layersPointer, fmt::format("expected exactly one layer with the role Background, found {}",
                                                    countRole(TileLayerRole::Background)));
            return;
        }
        // Does not return, since a second road layer does not prevent the sizes and symbols from
        // being checked.
        if (countRole(TileLayerRole::Road) > 1) {
            _file.Report(layersPointer, "expected at most one layer with the role Road, found more");
        }
        const TileLayerData& background = *tiles.FindLayer(TileLayerRole::Background);
        if (background.Rows.empty() || background.Rows.front().empty()) {
            _file.Report(layersPointer, "expected a background layer with at least one row of cells, found none");
            return;
        }
        // Tested before the sizes are narrowed to int below. The first background row sets the
        // width that every other row must match.
        if (background.Rows.size() > MaxMapSide || background.Rows.front().size() > MaxMapSide) {
            _file.Report(layersPointer, fmt::format("expected a map of at most {0} x {0} cells, found {1} x {2}", MaxMapSide,
                                                    background.Rows.front().size(), background.Rows.size()));
            return;
        }
        const int width = static_cast<int>(background.Rows.front().size());
        const int height = static_cast<int>(background.Rows.size());
        bool rectangular = true;
        for (std::size_t i = 0; i < tiles.Layers.size(); ++i) {
            // CheckLayer stands on the left of && so that it runs for each layer even after one
            // has failed; the other way round, later layers would go unchecked.
            rectangular = CheckLayer(tiles.Layers[i], _layerPointers[i], width, height) && rectangular;
        }
        // The only place that sets the grid size, so a grid exists only when all layers cover the
        // same rectangle. Unknown symbols are reported but do not prevent it.
        if (rectangular) {
            tiles.Width = width;
            tiles.Height = height;
        }
    }

    bool CheckLayer(const TileLayerData& layer, const std::string& rowsPointer, int width, int height)
    {
        if (static_cast<int>(layer.Rows.size()) != height) {
            _file.Report(rowsPointer, fmt::format("expected {} rows like the background, found {}", height, layer.Rows.size()));
            return false;
        }
        bool rectangular = true;
        for (std::size_t row = 0; row < layer.Rows.size(); ++row) {
            const std::string& text = layer.Rows[row];
            const std::string rowPointer = rowsPointer + "/" + std::to_string(row);
            if (static_cast<int>(text.size()) != width) {
                _file.Report(rowPointer, fmt::format("expected {} characters like the first background row, found {}", width,
                                                     text.size()));
                rectangular = false;
                // Symbols of a row with the wrong length are not checked; the remaining rows still
                // are.
                continue;
            }
            CheckSymbols(layer, text, rowPointer);
        }
        return rectangular;
    }

    void CheckSymbols(const TileLayerData& layer, const std::string& row, const std::string& rowPointer)
    {
        for (std::size_t column = 0; column < row.size(); ++column) {
            const char symbol = row[column];
            // A space means no tile in road and decoration layers. In the background it falls
            // through to the lookup, where it is reported, because ReadLegendEntry never lets a
            // space into the legend.
            if (symbol == TileLayerData::Empty && layer.Role != TileLayerRole::Background) {
                continue;
            }
            const auto entry = Tiles().Legend.find(symbol);
            if (entry == Tiles().Legend.end()) {
                _file.Report(rowPointer, fmt::format("expected symbols of the legend, found '{}' in column {}", symbol, column));
                // One report per row is enough; a symbol missing from the legend would otherwise
                // be reported for every cell that uses it.
                return;
            }
            if (layer.Role == TileLayerRole::Background && !entry->second.Type) {
                _file.Report(rowPointer, fmt::format("expected background symbols with a tile type, found '{}' in column {}",
                                                     symbol, column));
                return;
            }
        }
    }

    void ReadMapObject(JsonObjectReader& reader)
    {
        MapObjectData object;
        object.Name = reader.NonEmptyString("Name", true);
        object.Position = RequiredVector2(reader, "Position");
        object.Size = reader.Enum("Size", MapObjectSize::Simple_1X1);
        object.Health = reader.Float("Health", 100.0f, 0.0f);
        // Per-difficulty health is set only when the scene states it; difficulties left out of a
        // stated set are read as 0.
        if (reader.Has("HealthSet")) {
            reader.Object("HealthSet", [&object](JsonObjectReader& values) { object.HealthSet = ReadPerDifficulty(values); });
        }
        object.Reward = reader.Int("Reward", 0, 0);
        object.ColliderRadius = reader.Float("ColliderRadius", 0.5f, 0.0f);
        object.Sprite = reader.String("Sprite");
        object.DestroyedSprite = reader.String("DestroyedSprite");
        object.ShadowSprite = reader.String("ShadowSprite");
        object.PlayTakeDamageEffect = reader.Bool("PlayTakeDamageEffect", false);
        object.TakeDamageEffectName = reader.String("TakeDamageEffectName");
        object.TakeDamageParticlesCount = reader.Int("TakeDamageParticlesCount", 100, 0);
        object.PlayDeathExplosionEffect = reader.Bool("PlayDeathExplosionEffect", true);
        object.ExplosionEffectName = reader.String("ExplosionEffectName");
        object.ExplosionParticlesCount = reader.Int("ExplosionParticlesCount", 100, 0);

        // Runs before the object is stored, or it would find itself. An empty name is skipped
        // because NonEmptyString has already dealt with it.
        if (!object.Name.empty() && FindMapObject(object.Name) != nullptr) {
            _file.Report(reader.Pointer("Name"), "expected a map object name not used before, found \"" + object.Name + "\" again");
        }
        if (HasGrid()) {
            const MapObjectFootprint footprint(object.Size, object.Position);
            // On a map spanning x from 0 to 10, a 2 x 2 object at x = 9.5 has points at x = 9 and
            // x = 10. The second is on the far edge, so the object is reported, once, whatever the
            // number of points outside.
            for (const Vector2 point : footprint.Points()) {
                if (!IsInCell(point)) {
                    _file.Report(reader.Pointer("Position"), "expected an object whose cells all lie on the map (" + MapArea() +
                                                                 "), found one reaching " + Describe(point));
                    break;
                }
            }
        }
        // Stored even when it has problems, so that objectives naming it do not produce further
        // reports.
        _scene.MapObjects.push_back(std::move(object));
    }

    // The pointer refers into the vector and is valid only until the next object is added; the
    // callers here only compare it with null.
    const MapObjectData* FindMapObject(std::string_view name) const
    {
        const auto found = std::find_if(_scene.MapObjects.begin(), _scene.MapObjects.end(),
                                        [name](const MapObjectData& object) { return object.Name == name; });
        return found == _scene.MapObjects.end() ? nullptr : &*found;
    }

    void ReadBase(JsonObjectReader& reader)
    {
        BaseData base;
        base.Position = RequiredVector2(reader, "Position");
        base.Sprite = reader.String("Sprite");
        // Only the position itself is tested, not the cells around it.
        if (HasGrid() && !IsInCell(base.Position)) {
            _file.Report(reader.Pointer("Position"), "expected a base on the map (" + MapArea() + "), found " + Describe(base.Position));
        }
        _scene.Bases.push_back(std::move(base));
    }

    // Decorations may lie outside the map, so their position is required but not compared with the
    // grid.
    void ReadDecoration(JsonObjectReader& reader)
    {
        DecorationData decoration;
        decoration.Name = reader.String("Name");
        decoration.Position = RequiredVector2(reader, "Position");
        decoration.Sprite = reader.String("Sprite");
        decoration.Rotors = reader.StringList("Rotors");
        decoration.SyncRotation = reader.Bool("SyncRotation", false);
        _scene.Decorations.push_back(std::move(decoration));
    }

    void ReadPath(JsonObjectReader& reader)
    {
        PathData path;
        path.Name = reader.NonEmptyString("Name", true);
        if (!reader.Has("Kind")) {
            _file.Report(reader.Pointer("Kind"), "expected Grid or Spline, found nothing");
        }
        // Read before the points, because the kind decides which list they go into. A missing kind
        // is reported and then treated as Grid.
        path.Kind = reader.Enum("Kind", PathKind::Grid);
        const bool isGrid = path.Kind == PathKind::Grid;
        reader.Objects("Points", [&](JsonObjectReader& point, std::size_t) {
            const Vector2 position = RequiredVector2(point, "Position");
            if (HasGrid() && !Tiles().Contains(position)) {
                _file.Report(point.Pointer("Position"), "expected a path point on the map (" + MapArea() + "), found " + Describe(position));
            }
            // The Bezier and drop flags exist only for grid points; a spline point is a bare
            // position.
            if (isGrid) {
                path.Points.push_back({position, point.Bool("IsBezier", false), point.Bool("IsDropPoint", false)});
            } else {
                path.SplinePositions.push_back(position);
            }
        });
        const std::size_t count = isGrid ? path.Points.size() : path.SplinePositions.size();
        // A path with too many points gets this one report and skips the remaining shape checks,
        // including the walk along a spline's length.
        if (count > MaxPathPoints) {
            _file.Report(reader.Pointer("Points"), fmt::format("expected at most {} points, found {}", MaxPathPoints, count));
        } else if (isGrid) {
            if (count < 2) {
                _file.Report(reader.Pointer("Points"), fmt::format("expected at least 2 points, found {}", count));
            }
        } else {
            path.CachedPointsPerUnit = reader.Int("CachedPointsPerUnit", 12, 1, MaxCachedPointsPerUnit);
            // Neighbouring curves share an anchor: 7 points give 6 after the first, hence two
            // curves, while 8 leave a remainder of 1 and are refused. Testing for fewer than 4
            // first also keeps count - 1 from wrapping round at 0.
            if (count < 4 || (count - 1) % 3 != 0) {
                _file.Report(reader.Pointer("Points"),
                             fmt::format("expected 3 control points per curve plus the first anchor (4, 7, 10, ...), found {}", count));
            } else if (const double samples = SplineSamplesAtMost(path); samples > MaxSplineSamples) {
                _file.Report(reader.Pointer("Points"),
                             fmt::format("expected curves of at most {} samples (CachedPointsPerUnit per unit of length), found "
                                         "up to {:.0f}", MaxSplineSamples, samples));
            }
        }
        if (!path.Name.empty() && _scene.FindPath(path.Name) != nullptr) {
            _file.Report(reader.Pointer("Name"), "expected a path name not used before, found \"" + path.Name + "\" again");
        }
        _scene.Paths.push_back(std::move(path));
    }

    // A curve is no longer than the polyline of its control points, and is baked with
    // CachedPointsPerUnit samples per whole unit of its length.
    static double SplineSamplesAtMost(const PathData& path)
    {
        // Four points in a row, one unit apart, give a length of 3, and with 12 samples per unit
        // an estimate of 36. The estimate is taken before anything is baked, so an oversized
        // spline is refused cheaply.
        double length = 0.0;
        for (std::size_t i = 1; i < path.SplinePositions.size(); ++i) {
            length += Vector2::Distance(path.SplinePositions[i - 1], path.SplinePositions[i]);
        }
        return length * path.CachedPointsPerUnit;
    }

    // A helicopter flies to the first drop point of its path and hovers there while its troops
    // jump; with no drop point before the end (none at all, only on the last point, or only on
    // a curve's control point, which bakes no sample) it would hover for ever and the wave never end.
    static bool HasDropPointBeforeEnd(const PathData& path)
    {
        // A curve spans three points: its start i, the control point i + 1 and the end i + 2. The
        // flag on a point with fewer than two points after it starts no curve.
        const auto startsCurve = [&path](std::size_t i) { return i + 2 < path.Points.size() && path.Points[i].IsBezier; };
        // Stops before the last point, and adding to i instead of subtracting from the size keeps
        // an empty list from wrapping round. A spline path has no Points and so yields false.
        for (std::size_t i = 0; i + 1 < path.Points.size(); ++i) {
            // With four points, a curve starting at 0 and the drop flag on point 1, point 1 is the
            // control point and does not count. The same flag on point 2, the curve's end, does.
            const bool hasSamples = startsCurve(i) || i == 0 || !startsCurve(i - 1);
            if (path.Points[i].IsDropPoint && hasSamples) {
                return true;
            }
        }
        return false;
    }

    // Returns the name even when no such path exists, after reporting it. An empty name is not
    // looked up, so an optional field may be left out. Paths must already have been read.
    std::string RequirePath(JsonObjectReader& reader, std::string_view field, bool required)
    {
        const std::string name = reader.NonEmptyString(field, required);
        if (!name.empty() && _scene.FindPath(name) == nullptr) {
            _file.Report(reader.Pointer(field), "expected the name of a path of this scene, found \"" + name + "\"");
        }
        return name;
    }

    void ReadPathIndicator(JsonObjectReader& reader)
    {
        PathIndicatorData indicator;
        indicator.Path = RequirePath(reader, "Path", true);
        indicator.Position = RequiredVector2(reader, "Position");
        indicator.Rotation = reader.Float("Rotation", 0.0f);
        indicator.Sprite = reader.String("Sprite");
        _scene.PathIndicators.push_back(std::move(indicator));
    }

    void ReadWavesSet(JsonObjectReader& reader)
    {
        WavesSetData& waves = _scene.Waves;
        // The override flags follow the presence of the key, not its content: an empty list still
        // sets the flag, and ReadWaves reports it.
        waves.OverrideEasy = reader.Has("Easy");
        waves.WavesEasy = ReadWaves(reader, "Easy");
        waves.OverrideNormal = reader.Has("Normal");
        waves.WavesNormal = ReadWaves(reader, "Normal");
        if (!reader.Has("Hard")) {
            _file.Report(reader.Pointer("Hard"), "expected the Hard waves, which every difficulty without its own list plays, found nothing");
        }
        waves.WavesHard = ReadWaves(reader, "Hard");
        waves.OverrideHardcore = reader.Has("Hardcore");
        waves.WavesHardcore = ReadWaves(reader, "Hardcore");
    }

    std::vector<EnemyWaveData> ReadWaves(JsonObjectReader& reader, std::string_view difficulty)
    {
        std::vector<EnemyWaveData> waves;
        const std::size_t count = reader.Objects(difficulty, [&](JsonObjectReader& wave, std::size_t) { waves.push_back(ReadWave(wave)); });
        // An absent difficulty is accepted and gives an empty list; only a list that is present
        // but empty is reported.
        if (reader.Has(difficulty) && count == 0) {
            _file.Report(reader.Pointer(difficulty), "expected at least one wave, found none");
        }
        return waves;
    }

    EnemyWaveData ReadWave(JsonObjectReader& reader)
    {
        EnemyWaveData wave;
        wave.DeltaTimeSinceLastWave = reader.Float("DeltaTimeSinceLastWave", 3.0f, 0.0f);
        // HasBriefing is set inside the callback, so it depends on the scene having a Briefing
        // object.
        reader.Object("Briefing", [&wave](JsonObjectReader& briefing) {
            wave.HasBriefing = true;
            wave.BriefingLocalizationKey = briefing.Key("LocalizationKey");
            wave.BriefingDelay = briefing.Float("Delay", 0.0f, 0.0f);
        });
        wave.OnStartCustomEvents = reader.EnumList<WaveStartOperation>("OnStartCustomEvents");
        // A wave finishes when its last group does, so a wave without groups would never end.
        if (reader.Objects("Groups", [&](JsonObjectReader& group, std::size_t) { wave.Groups.push_back(ReadGroup(group)); }) == 0) {
            _file.Report(reader.Pointer("Groups"), "expected at least one enemy group, found none");
        }
        // Summed in a wide type, so many groups near their limit cannot overflow the total before
        // it is compared.
        long long enemies = 0;
        for (const EnemyGroupData& group : wave.Groups) {
            enemies += group.Count;
        }
        if (enemies > MaxWaveEnemies) {
            _file.Report(reader.Pointer("Groups"), fmt::format("expected at most {} enemies in one wave, found {}", MaxWaveEnemies, enemies));
        }
        return wave;
    }

    EnemyGroupData ReadGroup(JsonObjectReader& reader)
    {
        EnemyGroupData group;
        const std::string enemyId = reader.NonEmptyString("Enemy", true);
        if (!enemyId.empty()) {
            // The group keeps the plain pointer it gets from the finder, so the enemy must outlive
            // the scene.
            group.Enemy = _findEnemy(enemyId);
            if (group.Enemy == nullptr) {
                _file.Report(reader.Pointer("Enemy"), "expected the id of an enemy (enemies/), found \"" + enemyId + "\"");
            }
        }
        group.Path = RequirePath(reader, "Path", true);
        group.StartTime = reader.Float("StartTime", 0.0f, 0.0f);
        group.Delta = reader.Float("Delta", 2.0f, 0.0f);
        // The group finishes on its enemies' endings, so it must send at least one.
        group.Count = reader.Int("Count", 10, 1, MaxGroupCount);
        // CustomSpeed is left alone when the field is absent, so a group without one can be told
        // from a group with speed 1. The lower bound keeps the speed above zero.
        if (reader.Has("CustomSpeed")) {
            group.CustomSpeed = reader.Float("CustomSpeed", 1.0f, 0.001f);
        }
        // Null for an unknown path, which RequirePath has already reported; the test below then
        // skips the drop point check. A helicopter on a spline path always fails it, as only grid
        // points carry drop flags.
        const PathData* path = _scene.FindPath(group.Path);
        if (group.Enemy != nullptr && group.Enemy->Controller().Kind == EnemyKind::Helicopter && path != nullptr &&
            !HasDropPointBeforeEnd(*path)) {
            _file.Report(reader.Pointer("Path"), "expected a grid path with a drop point before its last point, where the "
                                                 "helicopter \"" + enemyId + "\" hovers, found \"" + group.Path + "\" without one");
        }
        // Optional for enemies in general, so RequirePath is told not to insist; the enemy's
        // HasDropPoint decides below whether it may be missing.
        group.DropPath = RequirePath(reader, "DropPath", false);
        if (group.Enemy != nullptr && group.Enemy->Controller().HasDropPoint && group.DropPath.empty()) {
            _file.Report(reader.Pointer("DropPath"), "expected the path of the troops \"" + enemyId + "\" drops, found nothing");
        }
        return group;
    }

    void ReadObjective(JsonObjectReader& reader)
    {
        ObjectiveData objective;
        objective.Kind = reader.Enum("Kind", ObjectiveKind::ObjectsToDestroy);
        objective.Objects = reader.StringList("Objects");
        for (std::size_t i = 0; i < objective.Objects.size(); ++i) {
            // Every name is checked, each reported at its own index, so one unknown object does
            // not hide the next.
            if (FindMapObject(objective.Objects[i]) == nullptr) {
                _file.Report(reader.Pointer("Objects", i),
                             "expected the name of a map object of this scene, found \"" + objective.Objects[i] + "\"");
            }
        }
        _scene.Objectives.push_back(std::move(objective));
    }

    void ReadCamera(JsonObjectReader& reader)
    {
        // Written straight into the scene. The defaults below apply to fields missing from a
        // Camera that is present; without a Camera the scene keeps its own initial values.
        SceneCamera& camera = _scene.Camera;
        camera.StartPosition = reader.Vector2("StartPosition", {});
        camera.StartSize = reader.Float("StartSize", 5.0f, 0.001f);
        camera.MinSize = reader.Float("MinSize", 3.0f, 0.001f);
        camera.MaxSize = reader.Float("MaxSize", 5.625f, 0.001f);
        // Defaults take part in the comparison: a MinSize of 6 without a MaxSize is refused,
        // because the maximum is then 5.625.
        if (camera.MinSize > camera.MaxSize) {
            _file.Report(reader.Pointer("MinSize"), fmt::format("expected a minimum size not above the maximum {}, found {}",
                                                                camera.MaxSize, camera.MinSize));
        }
    }

    // The builder borrows these from Load and owns only the pointers below, so it must be used
    // within that call.
    LevelScene& _scene;
    const ContentFile& _file;
    const LevelSceneLoader::EnemyFinder& _findEnemy;
    // Entry i is the JSON pointer to the rows of Tiles.Layers[i].
    std::vector<std::string> _layerPointers;
};

} // namespace

bool LevelSceneLoader::IsSceneName(std::string_view name)
{
    // Plain range comparisons accept ASCII only and do not depend on the locale, unlike isalnum.
    // Dots and slashes fail, so "../x" is refused, as are the empty name and names over 128
    // characters.
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
               letter == '_' || letter == '-';
    });
}

LevelSceneLoader::LevelSceneLoader(std::filesystem::path scenesFolder, EnemyFinder findEnemy)
    : _scenesFolder(std::move(scenesFolder)), _findEnemy(std::move(findEnemy))
{
}

std::unique_ptr<LevelScene> LevelSceneLoader::Load(std::string_view sceneName, std::vector<ContentProblem>& problems,
                                                   std::vector<LocalizationKeyUse>& keyUses) const
{
    // Checked before any path is built from the name. The problem names only the folder, since the
    // text is no valid file name.
    if (!IsSceneName(sceneName)) {
        problems.push_back({"scenes/", "", "expected a scene name of letters, digits, '_' and '-', found \"" + std::string(sceneName) + "\""});
        return nullptr;
    }
    // The list may already hold problems from other files, so success is judged by whether it
    // grows during this call, not by whether it is empty.
    const std::size_t problemsBefore = problems.size();
    const std::string name(sceneName);
    // Starts with the requested name, so a scene that extends itself is caught at the first step.
    std::vector<std::string> chain {name};
    std::optional<nlohmann::json> document = SceneDocumentReader(_scenesFolder, problems, keyUses).Read(name, chain);
    if (!document) {
        return nullptr;
    }
    auto scene = std::make_unique<LevelScene>();
    scene->Name = name;
    // After the merge a value's origin is no longer known, so problems found while building are
    // reported under the requested scene, even for values that came from a base.
    const ContentFile file {FileName(name), problems, keyUses};
    JsonObjectReader::Read(*document, "", file, [&](JsonObjectReader& reader) { SceneBuilder(*scene, file, _findEnemy).Build(reader); });
    // Covers everything reported since the start of the call. The partly built scene is destroyed
    // here, while localization keys already added to keyUses stay there.
    if (problems.size() != problemsBefore) {
        return nullptr;
    }
    return scene;
}

} // namespace gridhold
