#include "frontend/ProceduralArt.h"

#include "frontend/Canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <span>

#include <fmt/format.h>

namespace gridhold::frontend {
namespace {

using engine::Color;
using engine::Vector2;

// Unpacks red, green and blue from the three low bytes of `hex` and scales them to 0..1: 0xe0b23a
// gives about 0.878, 0.698 and 0.227. Bits above the low 24 are masked away, so opacity can be set
// only through `alpha`.
constexpr Color Rgb(unsigned hex, float alpha = 1.0f)
{
    return {static_cast<float>((hex >> 16) & 0xffu) / 255.0f, static_cast<float>((hex >> 8) & 0xffu) / 255.0f,
            static_cast<float>(hex & 0xffu) / 255.0f, alpha};
}

// Translucent, so that the ground under a shadow stays visible. The shadows below are shifted to
// the right and down; a new drawing needs the same direction to match its neighbours.
constexpr Color Shadow = Rgb(0x000000, 0.28f);
constexpr Color Outline = Rgb(0x1f2326);
constexpr Color Metal = Rgb(0x59626a);
constexpr Color MetalLight = Rgb(0x8a949c);
constexpr Color Glass = Rgb(0x9fd8ff);
constexpr Color Burnt = Rgb(0x2c2824);

// Multiplies the colour channels and leaves alpha alone. A factor above 1 brightens, and the cap
// at 1 keeps a channel in range: 0.9 shaded by 1.25 would be 1.125 and becomes 1. Capped channels
// stop growing while the others go on, so strong factors also shift the hue.
Color Shade(const Color& color, float factor)
{
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f), color.a};
}

// Pairs a paint function with the area it fills. With the pivot in the middle, a painter for a
// sprite of size 2 has x and y from -1 to 1 to draw in. The painter runs after this returns, so a
// lambda passed here must hold its captures by value.
SpriteDrawing Drawing(Vector2 size, std::function<void(Canvas&)> paint, Vector2 pivot = {0.5f, 0.5f})
{
    return SpriteDrawing {size, pivot, std::move(paint)};
}

// ---- ground ------------------------------------------------------------------------------

void Ground(Canvas& c, const Color& color, float mottle, std::uint32_t seed)
{
    // Covers the whole cell up to its edges, so neighbouring cells meet without a gap. It also
    // hides whatever was painted before, which is why the ground painters call Ground first and
    // add their details afterwards.
    c.FillRect({-0.5f, -0.5f}, {0.5f, 0.5f}, color);
    // The ground painters each pass a different seed (11 for grass, 23 for high ground, 37 for the
    // road), while the patch size of 0.35 is shared by all of them.
    c.Mottle(0.35f, mottle, seed);
}

void Grass(Canvas& c)
{
    Ground(c, Rgb(0x5e9a3c), 0.12f, 11);
    constexpr std::array<Vector2, 6> tufts {{{-0.3f, 0.22f}, {0.18f, 0.31f}, {0.28f, -0.18f}, {-0.12f, -0.3f}, {-0.36f, -0.08f}, {0.05f, 0.02f}}};
    for (const Vector2& tuft : tufts) {
        // Two blades lean apart from one root, with slightly different heights and greens, so that
        // a tuft reads as a small V.
        c.Line(tuft, tuft + Vector2 {-0.04f, 0.08f}, 0.025f, Rgb(0x3f7a2a));
        c.Line(tuft, tuft + Vector2 {0.04f, 0.09f}, 0.025f, Rgb(0x4b8a30));
    }
}

void HighGround(Canvas& c)
{
    Ground(c, Rgb(0x8f9a52), 0.16f, 23);
    // Scattered stones read as raised, rougher ground without outlining every cell.
    constexpr std::array<Vector2, 5> stones {{{-0.3f, 0.28f}, {0.22f, 0.12f}, {-0.05f, -0.22f}, {0.34f, -0.34f}, {-0.38f, -0.36f}}};
    for (const Vector2& stone : stones) {
        // The darker stone goes down first and a little to the lower right. The lighter one then
        // covers most of it and leaves a thin crescent as shade.
        c.FillCircle(stone + Vector2 {0.015f, -0.015f}, 0.05f, Rgb(0x5d6232, 0.7f));
        c.FillCircle(stone, 0.045f, Rgb(0xb8bd86));
    }
}

void Road(Canvas& c)
{
    Ground(c, Rgb(0xb49a6b), 0.12f, 37);
    constexpr std::array<Vector2, 6> pebbles {{{0.22f, 0.33f}, {-0.28f, -0.35f}, {-0.1f, 0.12f}, {0.35f, -0.1f}, {-0.38f, 0.3f}, {0.05f, -0.2f}}};
    for (const Vector2& pebble : pebbles) {
        c.FillCircle(pebble, 0.025f, Rgb(0x7d6a48, 0.6f));
    }
}

void Water(Canvas& c)
{
    Ground(c, Rgb(0x2f76b8), 0.08f, 41);
    for (const Vector2 wave : {Vector2 {-0.22f, 0.2f}, Vector2 {0.2f, -0.05f}, Vector2 {-0.1f, -0.3f}}) {
        // The two strokes share the point (-0.04, 0.04) relative to the wave, so together they
        // form one low crest rising and falling over 0.16 units.
        c.Line(wave + Vector2 {-0.12f, 0.0f}, wave + Vector2 {-0.04f, 0.04f}, 0.03f, Rgb(0x8cc4ef, 0.7f));
        c.Line(wave + Vector2 {-0.04f, 0.04f}, wave + Vector2 {0.04f, 0.0f}, 0.03f, Rgb(0x8cc4ef, 0.7f));
    }
}

void Rock(Canvas& c)
{
    Ground(c, Rgb(0x77736c), 0.14f, 53);
    constexpr std::array<Vector2, 5> boulder {{{-0.35f, -0.2f}, {-0.1f, -0.32f}, {0.12f, -0.1f}, {0.02f, 0.12f}, {-0.3f, 0.08f}}};
    c.FillPolygon(boulder, Rgb(0x5c5852));
    constexpr std::array<Vector2, 4> small {{{0.1f, 0.2f}, {0.32f, 0.12f}, {0.36f, 0.34f}, {0.16f, 0.4f}}};
    c.FillPolygon(small, Rgb(0x9a958c));
}

void Sand(Canvas& c)
{
    Ground(c, Rgb(0xd8c38a), 0.08f, 59);
}

void Locked(Canvas& c)
{
    Ground(c, Rgb(0x4b4f47), 0.10f, 61);
    c.Line({-0.3f, -0.3f}, {0.3f, 0.3f}, 0.05f, Rgb(0x2e302b, 0.6f));
    c.Line({-0.3f, 0.3f}, {0.3f, -0.3f}, 0.05f, Rgb(0x2e302b, 0.6f));
}

// ---- scenery and the base ----------------------------------------------------------------

void House(Canvas& c, float size)
{
    // Half the side of the house: at size 1 the walls run from -0.4 to 0.4, which leaves a margin
    // of 0.1 inside the cell. The shadow's shift, the corner radii and the thickness of the middle
    // line are fixed lengths and do not follow `size`.
    const float h = size * 0.4f;
    c.FillRoundedRect({-h + 0.06f, -h - 0.06f}, {h + 0.06f, h - 0.06f}, 0.04f, Shadow);
    c.FillRoundedRect({-h, -h}, {h, h}, 0.03f, Rgb(0xa4553d));
    c.FillRect({-h, -0.015f}, {h, 0.015f}, Rgb(0x6e3526));
    c.FillRect({-h * 0.3f, h * 0.45f}, {-h * 0.05f, h * 0.75f}, Rgb(0x5a5a5a));
}

// `size` is the side of the sprite in units, so callers pass the same number they give to Drawing.
// At 3 for the bunker the burnt ground runs from -1.2 to 1.2 and the rubble corners move out with
// it; at 1 it fits a single cell.
void Ruins(Canvas& c, float size)
{
    const float h = size * 0.4f;
    c.FillRoundedRect({-h, -h}, {h, h}, 0.05f, Burnt);
    constexpr std::array<Vector2, 5> rubble {{{-0.3f, -0.2f}, {0.1f, -0.34f}, {0.3f, 0.05f}, {0.05f, 0.3f}, {-0.26f, 0.18f}}};
    std::array<Vector2, 5> scaled {};
    for (std::size_t i = 0; i < rubble.size(); ++i) {
        scaled[i] = rubble[i] * size;
    }
    c.FillPolygon(scaled, Rgb(0x57504a));
    c.FillCircle({h * 0.4f, -h * 0.3f}, size * 0.08f, Rgb(0x3a3530));
}

void Tree(Canvas& c)
{
    c.FillCircle({0.06f, -0.06f}, 0.36f, Shadow);
    c.FillCircle({0.0f, 0.0f}, 0.34f, Rgb(0x2f6b2a));
    c.FillCircle({-0.1f, 0.1f}, 0.2f, Rgb(0x3f8a35));
    c.FillCircle({0.12f, -0.04f}, 0.14f, Rgb(0x37792f));
}

void Stump(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 0.14f, Rgb(0x6b4a2e));
    c.StrokeCircle({0.0f, 0.0f}, 0.08f, 0.02f, Rgb(0x8a6540));
    c.Line({0.1f, 0.05f}, {0.35f, 0.2f}, 0.06f, Rgb(0x5a3e26));
}

// Needs a 2 × 2 sprite: the body reaches 0.95 from the middle and the shadow 0.98, just inside the
// edge at 1. Only the pennant takes the `flag` colour, so it alone tells the sides apart.
void Base(Canvas& c, const Color& flag)
{
    c.FillRoundedRect({-0.9f, -0.98f}, {0.98f, 0.9f}, 0.2f, Shadow);
    c.FillRoundedRect({-0.95f, -0.95f}, {0.95f, 0.95f}, 0.18f, Rgb(0x6f7a5a));
    c.FillRoundedRect({-0.7f, -0.7f}, {0.7f, 0.7f}, 0.12f, Rgb(0x8c9670));
    for (const Vector2 corner : {Vector2 {-0.72f, -0.72f}, Vector2 {0.72f, -0.72f}, Vector2 {-0.72f, 0.72f}, Vector2 {0.72f, 0.72f}}) {
        c.FillCircle(corner, 0.2f, Rgb(0x4f5840));
        c.FillCircle(corner, 0.12f, Rgb(0x6f7a5a));
    }
    // A flag mast and a pennant in the side's colour.
    c.Line({0.0f, -0.2f}, {0.0f, 0.45f}, 0.05f, Outline);
    constexpr std::array<Vector2, 3> pennant {{{0.02f, 0.45f}, {0.38f, 0.34f}, {0.02f, 0.22f}}};
    c.FillPolygon(pennant, flag);
}

void Mountain(Canvas& c)
{
    Ground(c, Rgb(0x6e6a62), 0.12f, 71);
    constexpr std::array<Vector2, 3> peak {{{-0.5f, -0.5f}, {0.05f, 0.45f}, {0.5f, -0.5f}}};
    c.FillPolygon(peak, Rgb(0x837d72));
    // The shaded face reuses the summit and the right foot of the peak, so the two polygons share
    // that edge exactly. Move those points in both arrays together, or light rock shows along the
    // slope.
    constexpr std::array<Vector2, 3> shade {{{0.05f, 0.45f}, {0.5f, -0.5f}, {0.12f, -0.5f}}};
    c.FillPolygon(shade, Rgb(0x5e5950));
    // The last point lies above the two lower corners, which notches the bottom edge of the snow.
    // The outline is therefore concave, and the order of its points matters.
    constexpr std::array<Vector2, 4> snow {{{-0.1f, 0.17f}, {0.05f, 0.45f}, {0.2f, 0.17f}, {0.05f, 0.22f}}};
    c.FillPolygon(snow, Rgb(0xeeeeee));
}

void Bunker(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 1.3f, Rgb(0x6a6e58));
    c.FillCircle({0.0f, 0.0f}, 1.0f, Rgb(0x80856a));
    c.FillRect({-0.5f, 0.55f}, {0.5f, 0.75f}, Burnt);
    c.FillRect({-0.06f, -0.06f}, {0.06f, 1.2f}, Rgb(0x4a4e3e));
    c.StrokeCircle({0.0f, 0.0f}, 0.6f, 0.08f, Rgb(0x5a5e4a));
}

void FuelDepot(Canvas& c)
{
    c.FillRoundedRect({-0.85f, -0.85f}, {0.85f, 0.85f}, 0.1f, Rgb(0x6d6d66));
    for (const Vector2 tank : {Vector2 {-0.42f, 0.42f}, Vector2 {0.42f, 0.42f}, Vector2 {-0.42f, -0.42f}, Vector2 {0.42f, -0.42f}}) {
        c.FillCircle(tank, 0.34f, Rgb(0xc9c3b3));
        c.StrokeCircle(tank, 0.24f, 0.04f, Rgb(0xa59f90));
        c.FillCircle(tank, 0.06f, Rgb(0xd8453b));
    }
}

// A shadow kept as a drawing of its own, apart from the building. `radius` is half the side of the
// footprint, and the shift of 0.12 has to fit as well: 1.25 for the bunker reaches 1.37 to the
// right, inside the 1.5 that its 3 × 3 sprite allows.
void FootprintShadow(Canvas& c, float radius)
{
    c.FillRoundedRect({-radius + 0.12f, -radius - 0.12f}, {radius + 0.12f, radius - 0.12f}, radius * 0.2f, Shadow);
}

void RadioMast(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 0.3f, Rgb(0x707070));
    c.Line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.05f, Rgb(0xb0b0b0));
    c.Line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.05f, Rgb(0xb0b0b0));
    c.FillCircle({0.0f, 0.0f}, 0.08f, Rgb(0xd8453b));
}

void RadarBase(Canvas& c)
{
    c.FillRoundedRect({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.08f, Rgb(0x5f6b57));
    c.FillCircle({0.0f, 0.0f}, 0.22f, Rgb(0x4a5444));
}

// Drawn to lie over RadarBase with the same middle. The stem starts at the origin, so turning this
// sprite about its pivot keeps the stem on the base while the dish goes round it.
void RadarDish(Canvas& c)
{
    c.FillRoundedRect({-0.42f, 0.02f}, {0.42f, 0.14f}, 0.05f, Rgb(0xd0d4d8));
    c.Line({0.0f, 0.0f}, {0.0f, 0.1f}, 0.05f, Metal);
}

void WindmillTower(Canvas& c)
{
    c.FillCircle({0.05f, -0.05f}, 0.32f, Shadow);
    c.FillCircle({0.0f, 0.0f}, 0.3f, Rgb(0xc9b48a));
    c.FillCircle({0.0f, 0.0f}, 0.18f, Rgb(0x8a5a3a));
}

void WindmillBlades(Canvas& c)
{
    // Four blades a quarter turn apart, from the hub at the pivot to 0.48 units out. The picture
    // repeats after 90 degrees of turning. The hub is painted last to cover the spot where the
    // blades meet.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const float radians = angle * 3.14159265f / 180.0f;
        const Vector2 tip {std::cos(radians) * 0.48f, std::sin(radians) * 0.48f};
        c.Line({0.0f, 0.0f}, tip, 0.09f, Rgb(0xefe6d2));
    }
    c.FillCircle({0.0f, 0.0f}, 0.06f, Outline);
}

void Lighthouse(Canvas& c)
{
    c.FillCircle({0.05f, -0.05f}, 0.3f, Shadow);
    c.FillCircle({0.0f, 0.0f}, 0.28f, Rgb(0xe8e8e8));
    c.StrokeCircle({0.0f, 0.0f}, 0.2f, 0.06f, Rgb(0xd8453b));
    c.FillCircle({0.0f, 0.0f}, 0.1f, Rgb(0xffe680));
}

void LighthouseBeam(Canvas& c)
{
    // The narrow end sits on the pivot and the beam reaches 1.45 upwards, so the lower half of the
    // 3 × 3 sprite stays empty. That empty half lets the beam turn about the lamp instead of about
    // its own middle.
    constexpr std::array<Vector2, 3> beam {{{0.0f, 0.0f}, {-0.25f, 1.45f}, {0.25f, 1.45f}}};
    c.FillPolygon(beam, Rgb(0xfff2a8, 0.35f));
}

// ---- towers ------------------------------------------------------------------------------

Color TowerAccent(std::string_view kind)
{
    // The keys are views of string literals, which live as long as the program, so the static map
    // may hold them without copies. A kind that is not listed gets a neutral grey instead of
    // failing.
    static const std::map<std::string_view, unsigned, std::less<>> accents {
        {"gun", 0xe0b23a}, {"laser", 0xe0453b}, {"tesla", 0x3f9cf5}, {"freeze", 0x8fe8f5}, {"radar", 0x5cc45a},
        {"rocket", 0xf07b22}, {"penetrative", 0xb07ad8}};
    const auto found = accents.find(kind);
    return Rgb(found == accents.end() ? 0xcccccc : found->second);
}

Color Mix(const Color& from, const Color& to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), from.a};
}

constexpr Color RankGold = Rgb(0xffd54a);
constexpr float Pi = 3.14159265f;

// Each kind stands on a platform of its own outline, so kinds differ at a glance even where their
// colours are hard to tell apart.
enum class PlatformShape { Square, Octagon, Hexagon, Round, Diamond, Triangle };

// Uses the same kind names as TowerAccent and the turret table in TowerDrawing. A kind missing
// here stands on the square platform.
PlatformShape PlatformOf(std::string_view kind)
{
    static const std::map<std::string_view, PlatformShape, std::less<>> shapes {
        {"gun", PlatformShape::Square}, {"penetrative", PlatformShape::Square}, {"rocket", PlatformShape::Octagon},
        {"laser", PlatformShape::Hexagon}, {"tesla", PlatformShape::Round}, {"freeze", PlatformShape::Diamond},
        {"radar", PlatformShape::Triangle}};
    const auto found = shapes.find(kind);
    return found == shapes.end() ? PlatformShape::Square : found->second;
}

// `startDegrees` is the direction of the first corner, counted anticlockwise from the right. 90
// puts a corner at the top; 22.5 gives an octagon flat sides at the top and bottom.
void FillRegular(Canvas& c, int sides, float radius, float startDegrees, Vector2 centre, const Color& color)
{
    // Room for eight corners, so `sides` must not exceed 8. The span below passes on just the
    // corners that were filled in; the unused ones would otherwise pull the polygon to the origin.
    std::array<Vector2, 8> points {};
    for (int side = 0; side < sides; ++side) {
        const float angle = (startDegrees + 360.0f * static_cast<float>(side) / static_cast<float>(sides)) * Pi / 180.0f;
        points[static_cast<std::size_t>(side)] = {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
    }
    c.FillPolygon(std::span<const Vector2>(points.data(), static_cast<std::size_t>(sides)), color);
}

// `half` is about half the platform's width; pointed outlines reach a little further so that
// every shape covers a similar area.
void FillPlatform(Canvas& c, PlatformShape shape, float half, Vector2 centre, const Color& color)
{
    switch (shape) {
    case PlatformShape::Square: c.FillRoundedRect(centre - Vector2 {half, half}, centre + Vector2 {half, half}, half * 0.25f, color); break;
    case PlatformShape::Octagon: FillRegular(c, 8, half * 1.06f, 22.5f, centre, color); break;
    case PlatformShape::Hexagon: FillRegular(c, 6, half * 1.1f, 90.0f, centre, color); break;
    case PlatformShape::Round: c.FillCircle(centre, half, color); break;
    case PlatformShape::Diamond: FillRegular(c, 4, half * 1.18f, 90.0f, centre, color); break;
    // A triangle reaches further from its middle at the tip than at the base, so it is moved down
    // a little. With `half` at 0.4 the tip ends 0.44 above `centre` and the base about 0.29 below
    // it.
    case PlatformShape::Triangle: FillRegular(c, 3, half * 1.22f, 90.0f, centre - Vector2 {0.0f, half * 0.12f}, color); break;
    }
}

// How much a level has grown: the platform and turret swell from level to level.
float Growth(int level)
{
    // Gives 0.88, 0.95, 1.02 and 1.09 for levels 1 to 4. The clamp holds higher levels at 1.09,
    // since TrailingLevel lets names carry levels up to 9.
    return 0.88f + 0.07f * static_cast<float>(std::clamp(level, 1, 4) - 1);
}

// Rank bars on a dark tab at the platform's lower left: one per level, gold, readable at phone
// size.
void RankBadge(Canvas& c, int level)
{
    // Clamped like Growth, so a level above 4 still shows four bars and the tab keeps a width that
    // fits the platform.
    const int bars = std::clamp(level, 1, 4);
    // Each bar takes 0.065: 0.04 of gold and 0.025 of gap. One bar needs a tab 0.115 wide and four
    // need 0.31; in both cases 0.04 of dark remains to the right of the last bar. Changing the bar
    // width or spacing means changing this sum too.
    const float width = 0.05f + 0.065f * static_cast<float>(bars);
    const float corner = std::min(0.4f * Growth(level), 0.46f);
    const Vector2 low {-corner, -corner};
    c.FillRoundedRect(low, low + Vector2 {width, 0.16f}, 0.03f, Outline);
    for (int bar = 0; bar < bars; ++bar) {
        const float x = low.x + 0.035f + 0.065f * static_cast<float>(bar);
        c.FillRect({x, low.y + 0.03f}, {x + 0.04f, low.y + 0.13f}, RankGold);
    }
}

// Builds the platform as a stack of filled copies of one outline, largest first: shadow, rim, body
// and a lighter inner plate. Because this part is a sprite apart from the turret, the rank badge
// stays put while the turret turns.
void TowerBase(Canvas& c, std::string_view kind, const Color& accent, int level)
{
    const PlatformShape shape = PlatformOf(kind);
    const float half = 0.38f * Growth(level);
    const Color body = Mix(Metal, accent, 0.3f);
    FillPlatform(c, shape, half + 0.03f, {0.04f, -0.04f}, Shadow);
    // The top level wears a gold rim.
    FillPlatform(c, shape, half + 0.03f, {}, level >= 4 ? RankGold : Outline);
    // Leaves a border of the larger copy below showing; there is no separate stroke. Painting the
    // body before the rim would cover it completely.
    FillPlatform(c, shape, half, {}, body);
    FillPlatform(c, shape, half * 0.78f, {}, Shade(body, 1.25f));
    // From the second level on, armour bolts; from the third, a ring of the kind's colour.
    if (level >= 2) {
        for (int bolt = 0; bolt < 4; ++bolt) {
            // The bolts sit on the diagonals, at 45, 135, 225 and 315 degrees, and at 0.62 of
            // `half`, so they move outwards as the platform grows.
            const float angle = (45.0f + 90.0f * static_cast<float>(bolt)) * Pi / 180.0f;
            c.FillCircle({std::cos(angle) * half * 0.62f, std::sin(angle) * half * 0.62f}, 0.035f, MetalLight);
        }
    }
    if (level >= 3) {
        c.StrokeCircle({0.0f, 0.0f}, half * 0.5f, 0.04f, accent);
    }
    // Comes last because the badge overlaps the lower left of the platform and its bars must stay
    // readable.
    RankBadge(c, level);
}

// Turrets are drawn facing up in units of a level-1 turret, scaled by the level's growth.
struct TurretPen {
    // A reference, so a pen must not outlive the paint call that made it. The turret painters
    // create one on the stack each time they run.
    Canvas& c;
    float s;
    // Scales a point away from the origin, which is also the point a turret turns about, so growth
    // does not move that centre.
    Vector2 P(float x, float y) const { return {x * s, y * s}; }
    // Scales a radius or a line width. Lengths handed to the canvas without it would stay the same
    // at every level while the shapes around them grow.
    float R(float r) const { return r * s; }
};

void GunTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    // The second barrel appears at level 3. A single barrel sits on the middle line; a pair stands
    // 0.07 to either side, which leaves 0.06 between their outlines.
    const int barrels = level >= 3 ? 2 : 1;
    const float length = 0.3f + 0.03f * static_cast<float>(level);
    for (int barrel = 0; barrel < barrels; ++barrel) {
        const float x = barrels == 1 ? 0.0f : (barrel == 0 ? -0.07f : 0.07f);
        c.FillRect(pen.P(x - 0.04f, 0.0f), pen.P(x + 0.04f, length + 0.1f), Outline);
        // The outline is made by laying a narrower light barrel on a dark one: half widths of
        // 0.028 and 0.04 leave 0.012 of dark on each side. The other turrets get their outlines in
        // the same way, so the dark shape has to come first.
        c.FillRect(pen.P(x - 0.028f, 0.0f), pen.P(x + 0.028f, length + 0.09f), MetalLight);
    }
    // The housing follows the barrels to hide their square lower ends, which start at the middle
    // of the turret.
    c.FillRoundedRect(pen.P(-0.2f, -0.2f), pen.P(0.2f, 0.16f), pen.R(0.06f), Outline);
    c.FillRoundedRect(pen.P(-0.17f, -0.17f), pen.P(0.17f, 0.13f), pen.R(0.05f), accent);
    c.FillRect(pen.P(-0.1f, -0.12f), pen.P(0.1f, -0.06f), Shade(accent, 0.7f));
}

void RocketTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    c.FillRoundedRect(pen.P(-0.22f, -0.2f), pen.P(0.22f, 0.24f), pen.R(0.05f), Outline);
    c.FillRoundedRect(pen.P(-0.19f, -0.17f), pen.P(0.19f, 0.21f), pen.R(0.04f), accent);
    // Three tubes at level 1, then one more per level up to six at level 4. The limit matches the
    // two rows of three placed below.
    const int tubes = std::min(2 + level, 6);
    for (int tube = 0; tube < tubes; ++tube) {
        // The remainder picks the column, at -0.11, 0 or 0.11, and the first three tubes fill the
        // front row. At level 2 the fourth tube has index 3, so it goes to the left column of the
        // back row at (-0.11, -0.06).
        const float x = (static_cast<float>(tube % 3) - 1.0f) * 0.11f;
        const float y = tube < 3 ? 0.09f : -0.06f;
        c.FillCircle(pen.P(x, y), pen.R(0.045f), Burnt);
        c.FillCircle(pen.P(x, y), pen.R(0.02f), Rgb(0xffe0a0));
    }
}

void LaserTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    const float length = 0.42f + 0.02f * static_cast<float>(level);
    c.FillRect(pen.P(-0.04f, 0.0f), pen.P(0.04f, length), Outline);
    c.FillRect(pen.P(-0.02f, 0.0f), pen.P(0.02f, length - 0.02f), Rgb(0xff9a8a));
    c.FillCircle(pen.P(0.0f, length), pen.R(0.06f), accent);
    // The hexagon and the discs go over the rear of the emitter and hide where it starts, while
    // the coloured tip at `length` stays in view ahead of them.
    FillRegular(c, 6, pen.R(0.22f), 90.0f, {}, Outline);
    c.FillCircle({}, pen.R(0.16f), accent);
    c.FillCircle({}, pen.R(0.08f), Rgb(0xffe0d8));
}

void TeslaTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    // Coil posts around the dome: more of them as the tower grows.
    const int posts = 2 + level;
    for (int post = 0; post < posts; ++post) {
        // Divides the full circle by the number of posts, so they stay evenly spaced: three posts
        // stand 120 degrees apart at level 1 and six stand 60 degrees apart at level 4. They sit
        // at 0.24, outside the dome's radius of 0.18.
        const float angle = 2.0f * Pi * static_cast<float>(post) / static_cast<float>(posts);
        const Vector2 at = pen.P(std::cos(angle) * 0.24f, std::sin(angle) * 0.24f);
        c.FillCircle(at, pen.R(0.055f), Outline);
        c.FillCircle(at, pen.R(0.035f), Rgb(0xe8f6ff));
    }
    c.FillCircle({}, pen.R(0.18f), Outline);
    for (int ring = 0; ring < 2; ++ring) {
        c.StrokeCircle({}, pen.R(0.15f - 0.06f * static_cast<float>(ring)), pen.R(0.03f), Shade(accent, 0.85f + 0.3f * static_cast<float>(ring)));
    }
    c.FillCircle({}, pen.R(0.05f), Rgb(0xffffff));
}

void FreezeTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    const int arms = 6;
    for (int arm = 0; arm < arms; ++arm) {
        const float angle = static_cast<float>(arm) * Pi * 2.0f / static_cast<float>(arms);
        // Sine gives x and cosine gives y, so the first arm points straight up, the way a turret
        // faces, and the rest follow clockwise.
        const Vector2 tip = pen.P(std::sin(angle) * 0.3f, std::cos(angle) * 0.3f);
        c.Line({}, tip, pen.R(0.07f), Outline);
        c.Line({}, tip, pen.R(0.045f), accent);
        // (tip.y, -tip.x) is the arm turned a quarter clockwise, so this twig and the next leave
        // at right angles from 0.6 of the arm's length. For an unscaled tip at (0, 0.3) they start
        // at (0, 0.18) and end at (0.09, 0.18) and (-0.09, 0.18).
        c.Line(tip * 0.6f, tip * 0.6f + Vector2 {tip.y, -tip.x} * 0.3f, pen.R(0.03f), accent);
        c.Line(tip * 0.6f, tip * 0.6f - Vector2 {tip.y, -tip.x} * 0.3f, pen.R(0.03f), accent);
    }
    c.FillCircle({}, pen.R(0.11f), Outline);
    c.FillCircle({}, pen.R(0.08f), Rgb(0xf0fdff));
}

void RadarTurret(Canvas& c, const Color& accent, int level)
{
    const TurretPen pen {c, Growth(level)};
    // Half the width of the dish, since it is used to both sides of the middle: 0.33 at level 1
    // gives a dish 0.66 wide before Growth is applied.
    const float width = 0.3f + 0.03f * static_cast<float>(level);
    c.FillCircle({}, pen.R(0.09f), Outline);
    c.FillRoundedRect(pen.P(-width, 0.03f), pen.P(width, 0.17f), pen.R(0.06f), Outline);
    c.FillRoundedRect(pen.P(-width + 0.025f, 0.055f), pen.P(width - 0.025f, 0.145f), pen.R(0.04f), accent);
    c.Line({}, pen.P(0.0f, 0.1f), pen.R(0.05f), MetalLight);
    c.FillCircle(pen.P(0.0f, 0.24f), pen.R(0.04f), Rgb(0xeaffea));
}

// A tower drawn as one sprite that turns as a whole: a round platform under the turret, so the
// turn does not swing square corners around.
void WholeTowerBase(Canvas& c, const Color& accent, int level)
{
    // Here the radius includes the rim, and the body is drawn 0.03 smaller. TowerBase does it the
    // other way round and adds the rim outside `half`.
    const float radius = 0.44f * Growth(level);
    c.FillCircle({0.05f, -0.05f}, radius, Shadow);
    c.FillCircle({0.0f, 0.0f}, radius, level >= 4 ? RankGold : Outline);
    c.FillCircle({0.0f, 0.0f}, radius - 0.03f, Mix(Metal, accent, 0.3f));
    c.FillCircle({0.0f, 0.0f}, radius * 0.78f, Shade(Mix(Metal, accent, 0.3f), 1.25f));
    RankBadge(c, level);
}

enum class TowerPart { Base, Turret, Whole };

// Turns a kind, level and part into a drawing. Kinds are not checked: an unknown one becomes a
// grey gun turret on a square platform, because the lookups have defaults. A new kind needs an
// entry in TowerAccent, PlatformOf and the table below.
SpriteDrawing TowerDrawing(std::string kind, int level, TowerPart part)
{
    const Color accent = TowerAccent(kind);
    if (part == TowerPart::Base) {
        // The lambda keeps its own copy of the kind, because the text it was cut from is gone by
        // the time the platform is painted.
        return Drawing({1.0f, 1.0f}, [kind, accent, level](Canvas& c) { TowerBase(c, kind, accent, level); });
    }
    using Painter = void (*)(Canvas&, const Color&, int);
    static const std::map<std::string, Painter, std::less<>> turrets {
        {"gun", GunTurret}, {"penetrative", GunTurret}, {"rocket", RocketTurret}, {"laser", LaserTurret},
        {"tesla", TeslaTurret}, {"freeze", FreezeTurret}, {"radar", RadarTurret}};
    const auto found = turrets.find(kind);
    // Plain function pointers, so the lambdas below copy the pointer and do not depend on the
    // table.
    const Painter painter = found == turrets.end() ? GunTurret : found->second;
    if (part == TowerPart::Whole) {
        return Drawing({1.0f, 1.0f}, [painter, accent, level](Canvas& c) {
            // The platform comes first; it is opaque and would hide the turret if the two calls
            // changed places.
            WholeTowerBase(c, accent, level);
            painter(c, accent, level);
        });
    }
    return Drawing({1.0f, 1.0f}, [painter, accent, level](Canvas& c) { painter(c, accent, level); });
}

// ---- enemies (facing up) -----------------------------------------------------------------

constexpr Color EnemyBody = Rgb(0x8a3b34);
constexpr Color EnemyDark = Rgb(0x5a2420);
constexpr Color EnemyLight = Rgb(0xb65a4d);

void Tank(Canvas& c)
{
    c.FillRoundedRect({-0.3f, -0.36f}, {-0.17f, 0.36f}, 0.05f, Burnt);
    c.FillRoundedRect({0.17f, -0.36f}, {0.3f, 0.36f}, 0.05f, Burnt);
    for (int link = 0; link < 7; ++link) {
        // Seven links from -0.3 to 0.3 in steps of 0.1. They stop short of the ends of the tracks
        // at ±0.36, where the corners are rounded.
        const float y = -0.3f + 0.1f * static_cast<float>(link);
        c.Line({-0.29f, y}, {-0.18f, y}, 0.015f, Rgb(0x4a443e));
        c.Line({0.18f, y}, {0.29f, y}, 0.015f, Rgb(0x4a443e));
    }
    // The hull overlaps the inner 0.03 of both tracks, so no ground shows between hull and track.
    // It must follow the tracks.
    c.FillRoundedRect({-0.2f, -0.3f}, {0.2f, 0.3f}, 0.05f, EnemyBody);
    c.FillRect({-0.03f, 0.05f}, {0.03f, 0.5f}, EnemyDark);
    c.FillCircle({0.0f, 0.0f}, 0.14f, EnemyDark);
    c.FillCircle({0.0f, 0.0f}, 0.11f, EnemyLight);
}

void Car(Canvas& c, bool armored)
{
    for (const Vector2 wheel : {Vector2 {-0.17f, 0.18f}, Vector2 {0.17f, 0.18f}, Vector2 {-0.17f, -0.18f}, Vector2 {0.17f, -0.18f}}) {
        // Wheels reach from 0.12 to 0.22 on either side, and the body painted over them ends at
        // 0.15, so only the outer 0.07 stays visible.
        c.FillRoundedRect(wheel - Vector2 {0.05f, 0.08f}, wheel + Vector2 {0.05f, 0.08f}, 0.03f, Burnt);
    }
    c.FillRoundedRect({-0.15f, -0.3f}, {0.15f, 0.3f}, 0.08f, armored ? Rgb(0x6b5a3a) : EnemyBody);
    c.FillRoundedRect({-0.11f, 0.04f}, {0.11f, 0.17f}, 0.03f, Glass);
    if (armored) {
        c.FillCircle({0.0f, -0.08f}, 0.08f, EnemyDark);
        c.FillRect({-0.02f, -0.08f}, {0.02f, 0.14f}, EnemyDark);
    }
}

void Trooper(Canvas& c)
{
    c.FillCircle({0.04f, -0.04f}, 0.19f, Shadow);
    c.FillRoundedRect({-0.18f, -0.09f}, {0.18f, 0.09f}, 0.08f, Rgb(0x7a5a3a));
    c.FillCircle({0.0f, 0.0f}, 0.1f, Rgb(0x5a3a2a));
    c.Line({0.12f, 0.03f}, {0.12f, 0.27f}, 0.035f, Outline);
}

// Half the wingspan depends on `bomber`; the fuselage and tail are the same for both. The default
// colours are the enemy's, and AirstrikeIcon passes others to get one of the player's planes from
// the same shapes.
void Aircraft(Canvas& c, bool bomber, const Color& plane = Rgb(0x7a7f86), const Color& roundel = EnemyBody)
{
    const float span = bomber ? 0.48f : 0.4f;
    const std::array<Vector2, 4> wings {{{-span, -0.02f}, {0.0f, 0.16f}, {span, -0.02f}, {0.0f, 0.02f}}};
    c.FillPolygon(wings, plane);
    const std::array<Vector2, 4> tail {{{-0.14f, -0.34f}, {0.0f, -0.26f}, {0.14f, -0.34f}, {0.0f, -0.3f}}};
    c.FillPolygon(tail, plane);
    c.FillRoundedRect({-0.05f, -0.36f}, {0.05f, 0.42f}, 0.05f, Shade(plane, 0.85f));
    c.FillRoundedRect({-0.03f, 0.18f}, {0.03f, 0.3f}, 0.03f, Glass);
    c.FillCircle({0.0f, 0.04f}, 0.05f, roundel);
}

void Helicopter(Canvas& c)
{
    c.FillRoundedRect({-0.14f, -0.18f}, {0.14f, 0.26f}, 0.12f, Rgb(0x5f6b4a));
    c.FillRect({-0.03f, -0.48f}, {0.03f, -0.12f}, Rgb(0x4f5a3c));
    c.FillRect({-0.1f, -0.48f}, {0.1f, -0.44f}, Rgb(0x4f5a3c));
    c.FillRoundedRect({-0.09f, 0.1f}, {0.09f, 0.22f}, 0.06f, Glass);
    // The spinning rotor reads as a faint disc with the blur of its blades.
    c.FillCircle({0.0f, 0.04f}, 0.46f, Rgb(0x1a1a1a, 0.12f));
    c.Line({-0.44f, -0.06f}, {0.44f, 0.14f}, 0.04f, Rgb(0x202020, 0.45f));
    c.Line({-0.1f, -0.4f}, {0.1f, 0.48f}, 0.04f, Rgb(0x202020, 0.45f));
    c.FillCircle({0.0f, 0.04f}, 0.04f, Outline);
}

void Rotor(Canvas& c)
{
    c.Line({-0.46f, -0.04f}, {0.46f, 0.04f}, 0.05f, Rgb(0x202020, 0.8f));
    c.Line({-0.04f, -0.46f}, {0.04f, 0.46f}, 0.05f, Rgb(0x202020, 0.8f));
    c.FillCircle({0.0f, 0.0f}, 0.05f, Outline);
}

// `length` is half the length of the hull, which runs from -length to length: 0.48 for the
// battleship gives 0.96 of a cell. The width stays 0.32 for all boats, so longer ones look
// slimmer.
void Boat(Canvas& c, float length)
{
    const std::array<Vector2, 5> hull {{{-0.14f, -length}, {0.14f, -length}, {0.16f, length * 0.4f}, {0.0f, length}, {-0.16f, length * 0.4f}}};
    c.FillPolygon(hull, Rgb(0x8d8f92));
    c.FillRoundedRect({-0.08f, -length * 0.5f}, {0.08f, length * 0.2f}, 0.03f, Rgb(0x5b5e62));
    c.FillCircle({0.0f, length * 0.45f}, 0.05f, EnemyDark);
}

void Submarine(Canvas& c)
{
    c.FillRoundedRect({-0.1f, -0.4f}, {0.1f, 0.4f}, 0.1f, Rgb(0x2d3b46, 0.85f));
    c.FillRoundedRect({-0.05f, -0.05f}, {0.05f, 0.12f}, 0.03f, Rgb(0x1d262e, 0.9f));
}

void Earthworm(Canvas& c)
{
    for (int segment = 0; segment < 5; ++segment) {
        // The body runs from y 0.3 down to -0.3 while the radius shrinks from 0.12 to 0.08. The
        // spacing of 0.15 is less than two radii, so neighbouring segments overlap and no gaps
        // appear.
        const float y = 0.3f - 0.15f * static_cast<float>(segment);
        c.FillCircle({0.0f, y}, 0.12f - 0.01f * static_cast<float>(segment), segment % 2 == 0 ? Rgb(0x8a6a4a) : Rgb(0x74583c));
    }
    c.FillCircle({0.0f, 0.36f}, 0.06f, Rgb(0xd0a070));
}

// One wreck serves every vehicle, scaled by the kind's WreckSize. All positions and radii are
// multiplied by `size`, so the hulk stays inside its burnt patch.
void Wreck(Canvas& c, float size)
{
    c.FillCircle({0.0f, 0.0f}, 0.32f * size, Rgb(0x1c1a18, 0.7f));
    constexpr std::array<Vector2, 6> hulk {{{-0.2f, -0.25f}, {0.16f, -0.28f}, {0.24f, 0.02f}, {0.1f, 0.26f}, {-0.18f, 0.22f}, {-0.26f, 0.0f}}};
    std::array<Vector2, 6> scaled {};
    for (std::size_t i = 0; i < hulk.size(); ++i) {
        scaled[i] = hulk[i] * size;
    }
    c.FillPolygon(scaled, Burnt);
    c.FillCircle({0.05f * size, 0.02f * size}, 0.08f * size, Rgb(0x4a3a2c));
}

void DeadTrooper(Canvas& c)
{
    c.FillRoundedRect({-0.19f, -0.07f}, {0.19f, 0.07f}, 0.06f, Rgb(0x4d3c2b));
    c.FillCircle({0.22f, 0.0f}, 0.07f, Rgb(0x3e2e23));
}

void TrackMark(Canvas& c)
{
    // The same x ranges as the tracks in Tank, so marks line up behind it. The strip is only 0.1
    // long and is meant to be repeated along the way; change both places together.
    c.FillRect({-0.3f, -0.05f}, {-0.17f, 0.05f}, Rgb(0x3a3025, 0.45f));
    c.FillRect({0.17f, -0.05f}, {0.3f, 0.05f}, Rgb(0x3a3025, 0.45f));
}

void Footprint(Canvas& c)
{
    c.FillRoundedRect({-0.03f, -0.05f}, {0.03f, 0.05f}, 0.03f, Rgb(0x3a3025, 0.4f));
}

void AircraftShadow(Canvas& c)
{
    // The outline of Aircraft with the shorter wings, half span 0.4. The points are copied, not
    // shared, so a change to that plane's shape has to be made here too.
    const std::array<Vector2, 4> wings {{{-0.4f, -0.02f}, {0.0f, 0.16f}, {0.4f, -0.02f}, {0.0f, 0.02f}}};
    c.FillPolygon(wings, Shadow);
    c.FillRoundedRect({-0.05f, -0.36f}, {0.05f, 0.42f}, 0.05f, Shadow);
}

struct EnemyKind {
    // Takes only a canvas. Painters with more parameters, such as Car or Boat, are wrapped in
    // lambdas that fix those values in the table.
    std::function<void(Canvas&)> Alive;
    // The scale passed to Wreck. The trooper's 0 is not used, because EnemyDrawing gives dead
    // troopers a drawing of their own before it reads this.
    float WreckSize;
};

const std::map<std::string, EnemyKind, std::less<>>& EnemyKinds()
{
    // Serves both EnemyDrawing and ProceduralArt::Names, so an entry added here can be drawn
    // alive, dead and as an icon and is listed without further code.
    static const std::map<std::string, EnemyKind, std::less<>> kinds {
        {"tank", {Tank, 1.1f}},
        {"car", {[](Canvas& c) { Car(c, false); }, 0.9f}},
        {"armored_car", {[](Canvas& c) { Car(c, true); }, 0.9f}},
        {"trooper", {Trooper, 0.0f}},
        {"airplane", {[](Canvas& c) { Aircraft(c, false); }, 1.0f}},
        {"fighter", {[](Canvas& c) { Aircraft(c, false); }, 1.0f}},
        {"bomber", {[](Canvas& c) { Aircraft(c, true); }, 1.2f}},
        {"helicopter", {Helicopter, 1.0f}},
        {"boat", {[](Canvas& c) { Boat(c, 0.3f); }, 0.9f}},
        {"frigate", {[](Canvas& c) { Boat(c, 0.4f); }, 1.1f}},
        {"battleship", {[](Canvas& c) { Boat(c, 0.48f); }, 1.3f}},
        {"submarine", {Submarine, 0.9f}},
        {"earthworm", {Earthworm, 1.0f}},
    };
    return kinds;
}

std::optional<SpriteDrawing> EnemyDrawing(std::string_view rest)
{
    // "enemy_<kind>[_<part>]"; kinds may contain an underscore ("armored_car").
    const auto& kinds = EnemyKinds();
    // The map is sorted, and a name comes before any longer name that begins with it. Going
    // backwards tries the longer one first: should "tank_heavy" join "tank", it would be matched
    // before "tank" could take "heavy" for a part.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        const std::string_view name = kind->first;
        // The name must end where the text ends or at an underscore. "cargo" begins with "car",
        // but its next letter is "g", so it is not taken for a car.
        if (!rest.starts_with(name) || (rest.size() > name.size() && rest[name.size()] != '_')) {
            continue;
        }
        // Skips the kind and the underscore: "armored_car_wreck" leaves "wreck". Without a part
        // this is empty, and the living enemy is drawn.
        const std::string_view part = rest.size() > name.size() ? rest.substr(name.size() + 1) : std::string_view {};
        const EnemyKind& drawing = kind->second;
        if (part.empty()) {
            return Drawing({1.0f, 1.0f}, drawing.Alive);
        }
        // Numbered or otherwise marked variants such as "dead_2" share the one wreck.
        if (part == "dead" || part == "wreck" || part.starts_with("dead_")) {
            if (name == "trooper") {
                return Drawing({1.0f, 1.0f}, DeadTrooper);
            }
            const float size = drawing.WreckSize;
            return Drawing({1.0f, 1.0f}, [size](Canvas& c) { Wreck(c, size); });
        }
        if (part == "rotor") {
            return Drawing({1.0f, 1.0f}, Rotor);
        }
        if (part == "shadow") {
            return Drawing({1.0f, 1.0f}, AircraftShadow);
        }
        if (part == "tracks" || part == "trail") {
            return Drawing({1.0f, 1.0f}, TrackMark);
        }
        if (part == "footprint") {
            return Drawing({1.0f, 1.0f}, Footprint);
        }
        // The kind's portrait for cards and lists: the enemy on a dark badge with a hostile rim.
        // A trooper is small on the battlefield: its portrait frames it closer.
        if (part == "icon" || part == "toggle") {
            // The frame shrinks while the trooper is painted at its usual size, so it takes up
            // more of the picture. At 0.55 the badge's radius is about 0.27 instead of 0.49. The
            // lambda holds a copy of the painter and the frame.
            const float frame = name == "trooper" ? 0.55f : 1.0f;
            return Drawing({frame, frame}, [alive = drawing.Alive, frame](Canvas& c) {
                c.FillCircle({}, 0.49f * frame, EnemyDark);
                c.FillCircle({}, 0.44f * frame, Rgb(0x2a3440));
                alive(c);
            });
        }
        // The kind matched but the part is unknown, so the search ends here instead of trying
        // other kinds.
        return std::nullopt;
    }
    return std::nullopt;
}


// ---- the player's abilities and boosters --------------------------------------------------

constexpr Color PlayerBlue = Rgb(0x2f7fd8);

void Crosshair(Canvas& c, const Color& color)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.3f, 0.05f, color);
    for (const Vector2 d : {Vector2 {1.0f, 0.0f}, Vector2 {-1.0f, 0.0f}, Vector2 {0.0f, 1.0f}, Vector2 {0.0f, -1.0f}}) {
        // The ticks run from 0.18 to 0.45 and so cross the ring at 0.3, leaving the middle open.
        c.Line(d * 0.18f, d * 0.45f, 0.05f, color);
    }
}

void BombBody(Canvas& c, const Color& shell)
{
    c.FillCircle({0.04f, -0.04f}, 0.3f, Shadow);
    c.FillCircle({0.0f, 0.0f}, 0.28f, shell);
    // A highlight in the shell's own colour, brightened by 1.8. It depends on a dark shell: on a
    // light one the cap in Shade would flatten it towards white.
    c.FillCircle({-0.09f, 0.09f}, 0.08f, Shade(shell, 1.8f));
    c.Line({0.15f, 0.2f}, {0.26f, 0.36f}, 0.05f, Rgb(0x8a6a40));
}

void Bulb(Canvas& c, const Color& light)
{
    c.FillCircle({0.0f, 0.0f}, 0.14f, Rgb(0xffffff, 0.35f));
    c.FillCircle({0.0f, 0.0f}, 0.08f, light);
}

// A starburst of the blast, two units across.
void Bang(Canvas& c, const Color& hot, const Color& edge)
{
    constexpr int Rays = 12;
    std::array<Vector2, Rays * 2> star {};
    // Walks 24 corners 15 degrees apart, at radius 0.95 for the rays and 0.55 for the dents
    // between them. The corners are in order round the middle, so the outline does not cross
    // itself.
    for (int i = 0; i < Rays * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(Rays);
        const float radius = i % 2 == 0 ? 0.95f : 0.55f;
        star[static_cast<std::size_t>(i)] = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    c.FillPolygon(star, edge);
    c.FillCircle({0.0f, 0.0f}, 0.5f, hot);
    c.FillCircle({0.0f, 0.0f}, 0.25f, Rgb(0xfffbe0));
}

void Flash(Canvas& c)
{
    for (int ring = 0; ring < 6; ++ring) {
        // Six faint discs with radii from 0.95 down to 0.2. The rim lies under one of them and the
        // middle under all six, so the light builds up towards the centre without a gradient.
        c.FillCircle({0.0f, 0.0f}, 0.95f - 0.15f * static_cast<float>(ring), Rgb(0xffffff, 0.18f));
    }
}

void Heart(Canvas& c)
{
    c.FillCircle({-0.13f, 0.08f}, 0.16f, Rgb(0xe0303a));
    c.FillCircle({0.13f, 0.08f}, 0.16f, Rgb(0xe0303a));
    constexpr std::array<Vector2, 3> point {{{-0.28f, 0.02f}, {0.28f, 0.02f}, {0.0f, -0.3f}}};
    c.FillPolygon(point, Rgb(0xe0303a));
    c.FillCircle({-0.15f, 0.13f}, 0.05f, Rgb(0xff9aa0));
}

void Coin(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 0.3f, Rgb(0xb8860b));
    c.FillCircle({0.0f, 0.0f}, 0.25f, Rgb(0xf2c230));
    c.Line({0.0f, -0.14f}, {0.0f, 0.14f}, 0.06f, Rgb(0xb8860b));
}

void Tip(Canvas& c)
{
    constexpr std::array<Vector2, 3> arrow {{{-0.18f, 0.15f}, {0.18f, 0.15f}, {0.0f, -0.15f}}};
    c.FillPolygon(arrow, Rgb(0xffffff));
}

// ---- projectiles, markers and bars -------------------------------------------------------

void Bullet(Canvas& c)
{
    c.FillRoundedRect({-0.03f, -0.07f}, {0.03f, 0.07f}, 0.03f, Rgb(0xffe08a));
    c.FillCircle({0.0f, 0.05f}, 0.025f, Rgb(0xfff6d8));
}

void Rocket(Canvas& c)
{
    c.FillRoundedRect({-0.035f, -0.12f}, {0.035f, 0.12f}, 0.035f, Rgb(0xd9d9d9));
    c.FillCircle({0.0f, 0.1f}, 0.035f, Rgb(0xd8453b));
    c.FillRect({-0.06f, -0.12f}, {0.06f, -0.08f}, Metal);
}

void Penetrator(Canvas& c)
{
    c.FillRoundedRect({-0.025f, -0.14f}, {0.025f, 0.14f}, 0.02f, Rgb(0xd7b8ff));
    c.FillRoundedRect({-0.012f, -0.12f}, {0.012f, 0.12f}, 0.01f, Rgb(0xffffff));
}

void TileFrame(Canvas& c)
{
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            // The signs choose one of the four corners and also point its two arms inwards: for
            // (1, 1) they run from (0.46, 0.46) to (0.26, 0.46) and to (0.46, 0.26).
            const Vector2 corner {0.46f * sx, 0.46f * sy};
            c.Line(corner, corner - Vector2 {0.2f * sx, 0.0f}, 0.06f, Rgb(0xffffff));
            c.Line(corner, corner - Vector2 {0.0f, 0.2f * sy}, 0.06f, Rgb(0xffffff));
        }
    }
    c.FillRect({-0.44f, -0.44f}, {0.44f, 0.44f}, Rgb(0xffffff, 0.12f));
}

void RangeCircle(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 0.995f, Rgb(0xffffff, 0.12f));
    c.StrokeCircle({0.0f, 0.0f}, 0.985f, 0.02f, Rgb(0xffffff, 0.85f));
}

void Lock(Canvas& c)
{
    c.FillRect({-0.44f, -0.44f}, {0.44f, 0.44f}, Rgb(0x000000, 0.35f));
    c.StrokeCircle({0.0f, 0.1f}, 0.12f, 0.05f, Rgb(0xe8e8e8));
    // Covers the lower part of the ring, so what remains above looks like the shackle. The ring
    // must be painted before it.
    c.FillRoundedRect({-0.18f, -0.22f}, {0.18f, 0.08f}, 0.04f, Rgb(0xe8e8e8));
    c.FillCircle({0.0f, -0.06f}, 0.04f, Rgb(0x333333));
}

void Arrow(Canvas& c)
{
    // Points down, with its tip at y -0.3, unlike PathArrow, which points up.
    constexpr std::array<Vector2, 7> arrow {{{0.0f, -0.3f}, {0.24f, -0.02f}, {0.09f, -0.02f}, {0.09f, 0.3f}, {-0.09f, 0.3f}, {-0.09f, -0.02f}, {-0.24f, -0.02f}}};
    c.FillPolygon(arrow, Rgb(0xff3b30));
}

void Corner(Canvas& c)
{
    // The piece that sits above its target; the marker turns it for the other three sides.
    c.Line({-0.15f, 0.0f}, {0.0f, 0.12f}, 0.06f, Rgb(0xffd23f));
    c.Line({0.0f, 0.12f}, {0.15f, 0.0f}, 0.06f, Rgb(0xffd23f));
}

void Centre(Canvas& c)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.12f, 0.04f, Rgb(0xffd23f));
    c.FillCircle({0.0f, 0.0f}, 0.04f, Rgb(0xffd23f));
}

void RoadMarker(Canvas& c)
{
    c.FillRoundedRect({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.1f, Rgb(0xffffff, 0.45f));
    c.StrokeCircle({0.0f, 0.0f}, 0.2f, 0.05f, Rgb(0xffffff, 0.9f));
}

void PathArrow(Canvas& c)
{
    constexpr std::array<Vector2, 7> arrow {{{0.0f, 0.42f}, {0.3f, 0.08f}, {0.12f, 0.08f}, {0.12f, -0.38f}, {-0.12f, -0.38f}, {-0.12f, 0.08f}, {-0.3f, 0.08f}}};
    c.FillPolygon(arrow, Rgb(0xffe14d));
}

// Bars are 0.8 × 0.1 units, centred on their node like their backs, so a fill scaled by the
// share left shrinks towards the middle of its back.
constexpr Vector2 BarSize {0.8f, 0.1f};

SpriteDrawing BarFill(const Color& color)
{
    // The fill is 0.76 × 0.06 in a sprite as large as BarBack's, so 0.02 of the dark back shows
    // all round at full length. Equal sprite sizes keep the two aligned about the same middle.
    return Drawing(BarSize, [color](Canvas& c) { c.FillRect({-0.38f, -0.03f}, {0.38f, 0.03f}, color); });
}

void BarBack(Canvas& c)
{
    c.FillRoundedRect({-0.4f, -0.05f}, {0.4f, 0.05f}, 0.02f, Rgb(0x111111, 0.75f));
}

void ShieldBubble(Canvas& c)
{
    // A glow inside the ring, clear in the middle: hundreds of shields can be on screen at once,
    // and see-through pixels are the dearest a software renderer draws.
    c.StrokeCircle({0.0f, 0.0f}, 0.41f, 0.09f, Rgb(0x69b8ff, 0.14f));
    c.StrokeCircle({0.0f, 0.0f}, 0.44f, 0.03f, Rgb(0x9fd4ff, 0.6f));
}

void ShieldSplash(Canvas& c)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.44f, 0.1f, Rgb(0xffffff, 0.9f));
}

void ShieldLightning(Canvas& c)
{
    constexpr std::array<Vector2, 6> bolt {{{-0.3f, 0.35f}, {-0.05f, 0.1f}, {-0.15f, 0.0f}, {0.2f, -0.35f}, {0.02f, -0.05f}, {0.12f, 0.05f}}};
    // Joins six points with five strokes. Comparing `i + 1` instead of subtracting from the
    // unsigned size keeps the last index in range.
    for (std::size_t i = 0; i + 1 < bolt.size(); ++i) {
        c.Line(bolt[i], bolt[i + 1], 0.05f, Rgb(0xbfe4ff));
    }
}

void TeleportGlow(Canvas& c)
{
    for (int ring = 0; ring < 4; ++ring) {
        // Rings at 0.15, 0.25, 0.35 and 0.45 fade outwards, with alpha going from 0.8 to 0.35 in
        // steps of 0.15. A fifth or sixth ring would leave the 1 × 1 sprite.
        c.StrokeCircle({0.0f, 0.0f}, 0.15f + 0.1f * static_cast<float>(ring), 0.04f, Rgb(0xc58cff, 0.8f - 0.15f * static_cast<float>(ring)));
    }
}

void EmpSparks(Canvas& c)
{
    for (const float angle : {20.0f, 110.0f, 200.0f, 290.0f}) {
        const float radians = angle * 3.14159265f / 180.0f;
        const Vector2 from {std::cos(radians) * 0.15f, std::sin(radians) * 0.15f};
        // Runs outwards to 2.6 times the starting distance and drifts sideways by 0.6 of it,
        // clockwise. From 0.15 that is 0.39 out and 0.09 across, so the four sparks seem to swirl
        // the same way.
        c.Line(from, from * 2.6f + Vector2 {from.y, -from.x} * 0.6f, 0.04f, Rgb(0x9fd0ff));
    }
}

void SoftParticle(Canvas& c)
{
    for (int ring = 0; ring < 8; ++ring) {
        // Eight discs from radius 0.5 to 0.08, stacked like those in Flash to give a soft edge.
        // White leaves the colour to whoever tints the particle.
        const float radius = 0.5f - static_cast<float>(ring) * 0.06f;
        c.FillCircle({0.0f, 0.0f}, radius, Rgb(0xffffff, 0.14f));
    }
}

void Spark(Canvas& c)
{
    c.Line({0.0f, -0.4f}, {0.0f, 0.4f}, 0.16f, Rgb(0xffffff));
}

void RangeBonus(Canvas& c, int arrows)
{
    c.FillCircle({0.0f, 0.0f}, 0.14f, Rgb(0x2b6e2a));
    for (int arrow = 0; arrow < arrows; ++arrow) {
        // Chevrons stack upwards in steps of 0.07 and are 0.06 high. Two of them reach y 0.08 on a
        // disc of radius 0.14, so there is little room for more.
        const float y = -0.05f + 0.07f * static_cast<float>(arrow);
        c.Line({-0.07f, y}, {0.0f, y + 0.06f}, 0.03f, Rgb(0xffffff));
        c.Line({0.0f, y + 0.06f}, {0.07f, y}, 0.03f, Rgb(0xffffff));
    }
}

// The upgrade button's icon: a broad arrow pointing up.
void UpgradeArrow(Canvas& c)
{
    const engine::Vector2 arrow[] = {{0.0f, 0.42f}, {0.36f, 0.02f}, {0.14f, 0.02f}, {0.14f, -0.40f},
                                     {-0.14f, -0.40f}, {-0.14f, 0.02f}, {-0.36f, 0.02f}};
    c.FillPolygon(arrow, Rgb(0x4cd964));
}

// The HUD's button icons, white on the button's colour.
void PauseIcon(Canvas& c)
{
    c.FillRect({-0.3f, -0.35f}, {-0.08f, 0.35f}, Rgb(0xffffff));
    c.FillRect({0.08f, -0.35f}, {0.3f, 0.35f}, Rgb(0xffffff));
}

// A five-pointed star of the result menus, white so the menu tints it gained or missed.
void StarIcon(Canvas& c)
{
    constexpr int Points = 5;
    std::array<Vector2, Points * 2> star {};
    for (int i = 0; i < Points * 2; ++i) {
        // Starts at a quarter turn so that the first point of the star is at the top. Corners
        // follow every 36 degrees, alternating between radius 0.48 and 0.2.
        const float angle = 3.14159265f / 2.0f + static_cast<float>(i) * 3.14159265f / static_cast<float>(Points);
        const float radius = i % 2 == 0 ? 0.48f : 0.2f;
        star[static_cast<std::size_t>(i)] = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    c.FillPolygon(star, Rgb(0xffffff));
}

void SpeedIcon(Canvas& c)
{
    for (const float left : {-0.4f, 0.0f}) {
        const std::array<engine::Vector2, 3> arrow {{{left, -0.32f}, {left, 0.32f}, {left + 0.38f, 0.0f}}};
        c.FillPolygon(arrow, Rgb(0xffffff));
    }
}

void AirstrikeIcon(Canvas& c)
{
    Aircraft(c, true, Rgb(0x5f7fa6), PlayerBlue);
}

void BombIcon(Canvas& c)
{
    BombBody(c, Rgb(0x2b2b2b));
}

void EmpIcon(Canvas& c)
{
    BombBody(c, Rgb(0x2c4a7a));
}

// A plus in a ring: more help on hand.
void BoostersIcon(Canvas& c)
{
    c.FillCircle({0.0f, 0.0f}, 0.45f, Rgb(0xffffff));
    // The ring is a white disc with a dark one on top, so its inside is painted and not
    // see-through. The button's own colour does not show there.
    c.FillCircle({0.0f, 0.0f}, 0.36f, Rgb(0x1f2838));
    c.FillRect({-0.22f, -0.06f}, {0.22f, 0.06f}, Rgb(0xffffff));
    c.FillRect({-0.06f, -0.22f}, {0.06f, 0.22f}, Rgb(0xffffff));
}

void CloseIcon(Canvas& c)
{
    for (const float angle : {45.0f, -45.0f}) {
        c.FillTurnedRect({0.0f, 0.0f}, {0.8f, 0.14f}, angle, Rgb(0xffffff));
    }
}

void SettingsIcon(Canvas& c)
{
    for (int tooth = 0; tooth < 8; ++tooth) {
        c.FillTurnedRect({0.0f, 0.0f}, {0.84f, 0.16f}, 22.5f * static_cast<float>(tooth), Rgb(0xffffff));
    }
    c.FillCircle({0.0f, 0.0f}, 0.3f, Rgb(0xffffff));
    c.FillCircle({0.0f, 0.0f}, 0.13f, Rgb(0x1f2838));
}

// ---- the research tree's upgrades ----------------------------------------------------------

// An upgrade's icon shows what it improves, the last word of its name ("upgrade_gun_range").
void DamageIcon(Canvas& c)
{
    Crosshair(c, Rgb(0xff6a3d));
    c.FillCircle({0.0f, 0.0f}, 0.08f, Rgb(0xff6a3d));
}

void RangeIcon(Canvas& c)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.4f, 0.05f, Rgb(0xffffff));
    c.StrokeCircle({0.0f, 0.0f}, 0.24f, 0.05f, Rgb(0xffffff, 0.7f));
    c.FillCircle({0.0f, 0.0f}, 0.08f, Rgb(0xffffff));
}

void ColdIcon(Canvas& c)
{
    for (const float angle : {0.0f, 60.0f, 120.0f}) {
        c.FillTurnedRect({0.0f, 0.0f}, {0.8f, 0.08f}, angle, Rgb(0xbfe8ff));
    }
    c.FillCircle({0.0f, 0.0f}, 0.1f, Rgb(0xffffff));
}

void MarkIcon(Canvas& c)
{
    constexpr std::array<Vector2, 4> diamond {{{0.0f, 0.4f}, {0.32f, 0.0f}, {0.0f, -0.4f}, {-0.32f, 0.0f}}};
    c.FillPolygon(diamond, Rgb(0xff3b30));
    c.FillCircle({0.0f, 0.0f}, 0.12f, Rgb(0xffd0c8));
}

void ChainIcon(Canvas& c)
{
    constexpr std::array<Vector2, 5> bolt {{{-0.3f, 0.4f}, {0.05f, 0.08f}, {-0.1f, -0.02f}, {0.3f, -0.4f}, {0.12f, 0.02f}}};
    for (std::size_t i = 0; i + 1 < bolt.size(); ++i) {
        c.Line(bolt[i], bolt[i + 1], 0.08f, Rgb(0xfff27a));
    }
}

void ShieldIcon(Canvas& c)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.36f, 0.1f, Rgb(0x69b8ff));
    ShieldLightning(c);
}

void DurationIcon(Canvas& c)
{
    c.StrokeCircle({0.0f, 0.0f}, 0.38f, 0.07f, Rgb(0xffffff));
    c.Line({0.0f, 0.0f}, {0.0f, 0.26f}, 0.07f, Rgb(0xffffff));
    c.Line({0.0f, 0.0f}, {0.18f, -0.08f}, 0.07f, Rgb(0xffffff));
}

using IconPainter = void (*)(Canvas&);

const std::map<std::string, IconPainter, std::less<>>& UpgradeIcons()
{
    static const std::map<std::string, IconPainter, std::less<>> icons {
        {"damage", DamageIcon}, {"range", RangeIcon},   {"firerate", SpeedIcon},    {"price", Coin},
        {"cold", ColdIcon},     {"freeze", ColdIcon},   {"mark", MarkIcon},         {"boost", UpgradeArrow},
        {"chain", ChainIcon},   {"shield", ShieldIcon}, {"duration", DurationIcon},
    };
    return icons;
}

const std::map<std::string, SpriteDrawing, std::less<>>& NamedDrawings()
{
    static const std::map<std::string, SpriteDrawing, std::less<>> drawings {
        {"grass", Drawing({1.0f, 1.0f}, Grass)},
        {"ground_grass", Drawing({1.0f, 1.0f}, Grass)},
        {"ground_sand", Drawing({1.0f, 1.0f}, Sand)},
        {"ground_hill", Drawing({1.0f, 1.0f}, HighGround)},
        {"ground_rocks", Drawing({1.0f, 1.0f}, Rock)},
        {"mountain", Drawing({1.0f, 1.0f}, Mountain)},
        {"bunker", Drawing({3.0f, 3.0f}, Bunker)},
        {"bunker_shadow", Drawing({3.0f, 3.0f}, [](Canvas& c) { FootprintShadow(c, 1.25f); })},
        {"bunker_ruin", Drawing({3.0f, 3.0f}, [](Canvas& c) { Ruins(c, 3.0f); })},
        {"fuel_depot", Drawing({2.0f, 2.0f}, FuelDepot)},
        {"fuel_depot_shadow", Drawing({2.0f, 2.0f}, [](Canvas& c) { FootprintShadow(c, 0.8f); })},
        {"fuel_depot_ruin", Drawing({2.0f, 2.0f}, [](Canvas& c) { Ruins(c, 2.0f); })},
        {"radio_mast", Drawing({1.0f, 1.0f}, RadioMast)},
        {"radio_mast_ruin", Drawing({1.0f, 1.0f}, [](Canvas& c) { Ruins(c, 1.0f); })},
        {"radar_base", Drawing({1.0f, 1.0f}, RadarBase)},
        {"radar_dish", Drawing({1.0f, 1.0f}, RadarDish)},
        {"windmill_tower", Drawing({1.0f, 1.0f}, WindmillTower)},
        {"windmill_blades", Drawing({1.0f, 1.0f}, WindmillBlades)},
        {"lighthouse", Drawing({1.0f, 1.0f}, Lighthouse)},
        {"lighthouse_beam", Drawing({3.0f, 3.0f}, LighthouseBeam)},
        {"high_ground", Drawing({1.0f, 1.0f}, HighGround)},
        {"road", Drawing({1.0f, 1.0f}, Road)},
        {"water", Drawing({1.0f, 1.0f}, Water)},
        {"rock", Drawing({1.0f, 1.0f}, Rock)},
        {"sand", Drawing({1.0f, 1.0f}, Sand)},
        {"locked", Drawing({1.0f, 1.0f}, Locked)},
        {"house", Drawing({1.0f, 1.0f}, [](Canvas& c) { House(c, 1.0f); })},
        {"house_destroyed", Drawing({1.0f, 1.0f}, [](Canvas& c) { Ruins(c, 1.0f); })},
        {"tree", Drawing({1.0f, 1.0f}, Tree)},
        {"tree_destroyed", Drawing({1.0f, 1.0f}, Stump)},
        {"base", Drawing({2.0f, 2.0f}, [](Canvas& c) { Base(c, Rgb(0x2f7fd8)); })},
        {"base_alliance", Drawing({2.0f, 2.0f}, [](Canvas& c) { Base(c, Rgb(0x2f7fd8)); })},
        {"base_empire", Drawing({2.0f, 2.0f}, [](Canvas& c) { Base(c, Rgb(0xd8453b)); })},
        {"bullet_gun", Drawing({0.2f, 0.2f}, Bullet)},
        {"rocket", Drawing({0.3f, 0.3f}, Rocket)},
        {"bullet_piercing", Drawing({0.3f, 0.3f}, Penetrator)},
        // Plain white, for tinted shapes and fades.
        {"square", Drawing({1.0f, 1.0f}, [](Canvas& c) { c.FillRect({-0.5f, -0.5f}, {0.5f, 0.5f}, Rgb(0xffffff)); })},
        {"tile_selector", Drawing({1.0f, 1.0f}, TileFrame)},
        // An ability button's two icons are one drawing: the button tints the empty one dark.
        {"ability_airstrike_front", Drawing({1.0f, 1.0f}, AirstrikeIcon)},
        {"ability_airstrike_back", Drawing({1.0f, 1.0f}, AirstrikeIcon)},
        {"ability_bomb_front", Drawing({1.0f, 1.0f}, BombIcon)},
        {"ability_bomb_back", Drawing({1.0f, 1.0f}, BombIcon)},
        {"ability_emp_front", Drawing({1.0f, 1.0f}, EmpIcon)},
        {"ability_emp_back", Drawing({1.0f, 1.0f}, EmpIcon)},
        {"ability_teleport_front", Drawing({1.0f, 1.0f}, TeleportGlow)},
        {"ability_teleport_back", Drawing({1.0f, 1.0f}, TeleportGlow)},
        {"ability_airplane", Drawing({1.4f, 1.4f}, AirstrikeIcon)},
        {"ability_target", Drawing({1.0f, 1.0f}, [](Canvas& c) { Crosshair(c, Rgb(0xff3b30)); })},
        {"ability_teleport_field", Drawing({1.0f, 1.0f}, TeleportGlow)},
        {"ability_bomb", Drawing({0.7f, 0.7f}, BombIcon)},
        {"ability_bomb_bulb", Drawing({0.3f, 0.3f}, [](Canvas& c) { Bulb(c, Rgb(0xff3b30)); })},
        {"ability_bomb_bang", Drawing({2.0f, 2.0f}, [](Canvas& c) { Bang(c, Rgb(0xffb020), Rgb(0xe0502a, 0.85f)); })},
        {"ability_emp", Drawing({0.7f, 0.7f}, EmpIcon)},
        {"ability_emp_bulb", Drawing({0.3f, 0.3f}, [](Canvas& c) { Bulb(c, Rgb(0x7fd0ff)); })},
        {"ability_emp_bang", Drawing({2.0f, 2.0f}, [](Canvas& c) { Bang(c, Rgb(0x9fd8ff), Rgb(0x3a78d8, 0.8f)); })},
        {"booster_bomb", Drawing({0.8f, 0.8f}, [](Canvas& c) { BombBody(c, Rgb(0x3a3a3a)); })},
        {"booster_bomb_bang", Drawing({2.0f, 2.0f}, [](Canvas& c) { Bang(c, Rgb(0xffb020), Rgb(0xe0502a, 0.85f)); })},
        {"booster_bomb_flash", Drawing({2.0f, 2.0f}, Flash)},
        {"booster_emp", Drawing({0.8f, 0.8f}, EmpIcon)},
        {"booster_emp_bang", Drawing({2.0f, 2.0f}, [](Canvas& c) { Bang(c, Rgb(0x9fd8ff), Rgb(0x3a78d8, 0.8f)); })},
        {"booster_emp_flash", Drawing({2.0f, 2.0f}, Flash)},
        {"booster_lifes", Drawing({0.7f, 0.7f}, Heart)},
        {"ingame_booster_bomb", Drawing({1.0f, 1.0f}, [](Canvas& c) { BombBody(c, Rgb(0x3a3a3a)); })},
        {"ingame_booster_emp", Drawing({1.0f, 1.0f}, EmpIcon)},
        {"ingame_booster_lifes", Drawing({1.0f, 1.0f}, Heart)},
        {"ingame_booster_money", Drawing({1.0f, 1.0f}, Coin)},
        {"booster_lifes_tip", Drawing({0.4f, 0.4f}, Tip)},
        {"booster_money", Drawing({0.7f, 0.7f}, Coin)},
        {"booster_money_tip", Drawing({0.4f, 0.4f}, Tip)},
        // The shop's pictures of the boosters.
        {"shop_booster_bomb", Drawing({1.0f, 1.0f}, [](Canvas& c) { BombBody(c, Rgb(0x3a3a3a)); })},
        {"shop_booster_emp", Drawing({1.0f, 1.0f}, EmpIcon)},
        {"shop_booster_lifes", Drawing({1.0f, 1.0f}, Heart)},
        {"shop_booster_money", Drawing({1.0f, 1.0f}, Coin)},
        {"range_bonus_1", Drawing({0.3f, 0.3f}, [](Canvas& c) { RangeBonus(c, 1); })},
        {"range_bonus_2", Drawing({0.3f, 0.3f}, [](Canvas& c) { RangeBonus(c, 2); })},
        // Radius 1 at scale 1: the range marker scales it by the range.
        {"range_circle", Drawing({2.0f, 2.0f}, RangeCircle)},
        {"lock_selector", Drawing({1.0f, 1.0f}, Lock)},
        {"target_arrow", Drawing({0.6f, 0.6f}, Arrow)},
        {"target_corner", Drawing({0.4f, 0.4f}, Corner)},
        {"target_center", Drawing({0.3f, 0.3f}, Centre)},
        {"road_marker", Drawing({1.0f, 1.0f}, RoadMarker)},
        {"path_arrow", Drawing({1.0f, 1.0f}, PathArrow)},
        {"health_bar_back", Drawing(BarSize, BarBack)},
        {"enemy_bar_back", Drawing(BarSize, BarBack)},
        {"enemy_bar_health", BarFill(Rgb(0xff4a3d))},
        {"enemy_bar_shield", BarFill(Rgb(0x5ac8fa))},
        {"trooper_indicator_back", Drawing(BarSize, BarBack)},
        {"trooper_indicator_fill", BarFill(Rgb(0xffcc00))},
        {"enemy_shield", Drawing({1.0f, 1.0f}, ShieldBubble)},
        {"enemy_shield_splash", Drawing({1.0f, 1.0f}, ShieldSplash)},
        {"enemy_shield_lightning", Drawing({1.0f, 1.0f}, ShieldLightning)},
        {"teleport_effect", Drawing({1.0f, 1.0f}, TeleportGlow)},
        {"emp_effect", Drawing({1.0f, 1.0f}, EmpSparks)},
        {"health_bar_fill", BarFill(Rgb(0x4cd964))},
        {"particle_soft", Drawing({1.0f, 1.0f}, SoftParticle)},
        {"particle_spark", Drawing({0.2f, 1.0f}, Spark)},
        {"ui_upgrade", Drawing({1.0f, 1.0f}, UpgradeArrow)},
        {"ui_sell", Drawing({0.7f, 0.7f}, Coin)},
        {"ui_pause", Drawing({1.0f, 1.0f}, PauseIcon)},
        {"ui_star", Drawing({1.0f, 1.0f}, StarIcon)},
        {"ui_speed", Drawing({1.0f, 1.0f}, SpeedIcon)},
        {"ui_settings", Drawing({1.0f, 1.0f}, SettingsIcon)},
        {"ui_boosters", Drawing({1.0f, 1.0f}, BoostersIcon)},
        {"ui_close", Drawing({1.0f, 1.0f}, CloseIcon)},
    };
    return drawings;
}

// A trailing level number ("_3"), or nothing.
std::optional<int> TrailingLevel(std::string_view& name)
{
    const std::size_t start = name.rfind('_');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(start + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole rest must be a number from 1 to 9. An empty rest fails with an error, "3a" stops
    // before its end, and "0" and "12" are out of range.
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1 || level > 9) {
        return std::nullopt;
    }
    name = name.substr(0, start);
    return level;
}

// "tower_<kind>[_<level>][_base|_turret]": without a part, the whole tower as one sprite.
std::optional<SpriteDrawing> TowerFromName(std::string_view rest)
{
    TowerPart part = TowerPart::Whole;
    // The part is taken off before the level, since it comes last in the name. "gun_3_base"
    // becomes "gun_3" here, and TrailingLevel then leaves "gun" with level 3.
    if (rest.ends_with("_base")) {
        part = TowerPart::Base;
        // The lengths of "_base" here and of "_turret" below; they must match the suffixes tested.
        rest.remove_suffix(5);
    } else if (rest.ends_with("_turret")) {
        part = TowerPart::Turret;
        rest.remove_suffix(7);
    }
    const int level = TrailingLevel(rest).value_or(1);
    // An underscore still present means a suffix nobody understood, as in "gun_12" or "gun_top".
    // An empty kind comes from names such as "tower__3". Tower kinds therefore cannot contain
    // underscores, unlike enemy kinds.
    if (rest.empty() || rest.find('_') != std::string_view::npos) {
        return std::nullopt;
    }
    return TowerDrawing(std::string(rest), level, part);
}

// "upgrade_<item>_<what>" or "upgrade_<what>": the icon of what the upgrade improves.
std::optional<SpriteDrawing> UpgradeFromName(std::string_view rest)
{
    const std::size_t word = rest.rfind('_');
    const auto found = UpgradeIcons().find(word == std::string_view::npos ? rest : rest.substr(word + 1));
    if (found == UpgradeIcons().end()) {
        return std::nullopt;
    }
    return Drawing({1.0f, 1.0f}, found->second);
}

} // namespace

// Goes through the letters once and looks at both neighbours of a capital to decide whether a word
// starts there. Text that is already in lower case passes through unchanged, so normalizing twice
// does no harm. Only the letters A to Z are treated as capitals.
std::string ProceduralArt::Normalize(std::string_view name)
{
    // Template ids name sprites too ("EnemyArmoredCar_wreck"): their words become the drawings'
    // lower-case words ("enemy_armored_car_wreck").
    // An acronym stays one word: "AbilityEMPBomb" is "ability_emp_bomb".
    auto isUpper = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    std::string normalized;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char letter = name[i];
        if (!isUpper(letter)) {
            normalized += letter;
            continue;
        }
        // A capital after anything that is neither a capital nor an underscore starts a word. The
        // test for an underscore avoids doubling one that is already there, and `i > 0` avoids one
        // at the front.
        const bool afterWord = i > 0 && name[i - 1] != '_' && !isUpper(name[i - 1]);
        // Finds the last capital of a run when it begins the next word. In "EMPBomb" the B follows
        // P and is followed by "o", so an underscore goes before it. In "EMP_wreck" the P is
        // followed by an underscore and stays with its word.
        const bool endsAcronym = i > 0 && isUpper(name[i - 1]) && i + 1 < name.size() && !isUpper(name[i + 1]) && name[i + 1] != '_';
        if (afterWord || endsAcronym) {
            normalized += '_';
        }
        normalized += static_cast<char>(letter - 'A' + 'a');
    }
    return normalized;
}

std::optional<SpriteDrawing> ProceduralArt::Find(std::string_view requested)
{
    const std::string normalized = Normalize(requested);
    const std::string_view name = normalized;
    const auto& named = NamedDrawings();
    if (const auto found = named.find(name); found != named.end()) {
        return found->second;
    }
    if (name.starts_with("tower_")) {
        return TowerFromName(name.substr(6));
    }
    if (name.starts_with("enemy_")) {
        return EnemyDrawing(name.substr(6));
    }
    // A tower's picture on the card that announces it.
    if (name.starts_with("preview_")) {
        return TowerFromName(name.substr(8));
    }
    if (name.starts_with("upgrade_")) {
        return UpgradeFromName(name.substr(8));
    }
    return std::nullopt;
}

std::vector<std::string> ProceduralArt::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, drawing] : NamedDrawings()) {
        names.push_back(name);
    }
    for (const char* kind : {"gun", "rocket", "penetrative", "laser", "tesla", "freeze", "radar"}) {
        for (int level = 1; level <= 4; ++level) {
            names.push_back(fmt::format("tower_{}_{}", kind, level));
            names.push_back(fmt::format("tower_{}_{}_base", kind, level));
            names.push_back(fmt::format("tower_{}_{}_turret", kind, level));
        }
    }
    for (const auto& [improvement, icon] : UpgradeIcons()) {
        names.push_back("upgrade_" + improvement);
    }
    for (const auto& [kind, drawing] : EnemyKinds()) {
        names.push_back("enemy_" + kind);
        names.push_back("enemy_" + kind + "_dead");
        names.push_back("enemy_" + kind + "_icon");
    }
    for (const char* part : {"enemy_tank_tracks", "enemy_trooper_footprint", "enemy_helicopter_rotor", "enemy_helicopter_shadow", "enemy_airplane_shadow"}) {
        names.emplace_back(part);
    }
    return names;
}

} // namespace gridhold::frontend
