#include "frontend/UiDrawer.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/SpriteLibrary.h"
#include "frontend/TextDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gridhold::frontend {
namespace {

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The modulation is state of the texture and outlasts the draw, so it has to be set anew before a
// texture is copied with another colour.
void Tint(SDL_Texture& texture, const engine::Color& color)
{
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
}

// Pixels of the screen per canvas unit of an element, its scale included.
float PixelsPerUnit(const engine::UiCanvas::Element& element, float canvasScale)
{
    const engine::Vector2 size = element.Rect->GetSize();
    const engine::Rect& screen = element.Rect->GetScreenRect();
    // An element 40 units high that covers 60 pixels gives 1.5. The height decides when it is
    // positive, even if the width is scaled differently.
    if (size.y > 0.0f) {
        return screen.height / size.y;
    }
    // An element without height is measured by its width; one without either has no ratio to take,
    // and the canvas scale stands in.
    return size.x > 0.0f ? screen.width / size.x : canvasScale;
}

// The radial fill sweeps this many steps around a full turn (plus the rectangle's corners, so
// its edge stays straight).
constexpr int RadialSteps = 48;

} // namespace

UiDrawer::UiDrawer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextDrawer& texts)
    : _renderer(&renderer), _sprites(&sprites), _texts(&texts)
{
}

// Flips the y axis inside the viewport without scaling. With a viewport at y = 50 and 600 high, a
// rectangle whose upper edge is at 140 starts at 50 + 600 - 140 = 510.
SDL_FRect UiDrawer::ToDrawable(const engine::Rect& screen) const
{
    const engine::Rect& viewport = _letterbox.Viewport();
    return {viewport.x + screen.x, viewport.y + viewport.height - screen.YMax(), screen.width, screen.height};
}

void UiDrawer::Draw(engine::Engine& engine)
{
    engine::UiCanvas::CollectCanvases(engine, _canvases);
    if (_canvases.empty()) {
        return;
    }
    const engine::Rect& viewport = _letterbox.Viewport();
    const SDL_Rect picture {static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
                            static_cast<int>(viewport.height)};
    SDL_RenderSetClipRect(_renderer, &picture);
    for (engine::UiCanvas* canvas : _canvases) {
        canvas->RefreshLayout();
        _canvasScale = canvas->GetScaleFactor();
        _measurer = &canvas->GetTextMeasurer();
        for (const engine::UiCanvas::Element& element : canvas->GetElements()) {
            if (element.Graphic == nullptr || element.Alpha <= 0.0f || element.Graphic->GetAlpha() <= 0.0f) {
                continue;
            }
            engine::Color tint = element.Graphic->GetColor();
            tint.a *= element.Alpha;
            if (const auto* image = dynamic_cast<const engine::UiImage*>(element.Graphic)) {
                DrawImage(*image, element, tint);
            } else if (const auto* text = dynamic_cast<const engine::UiText*>(element.Graphic)) {
                DrawText(*text, element, tint.a);
            }
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void UiDrawer::DrawImage(const engine::UiImage& image, const engine::UiCanvas::Element& element, const engine::Color& tint)
{
    const SDL_FRect target = ToDrawable(element.Rect->GetScreenRect());
    if (target.w <= 0.0f || target.h <= 0.0f) {
        return;
    }
    const bool filled = image.GetType() == engine::UiImage::Type::Filled;
    // Leaves the fill routines with amounts above zero only; a full image skips them as well and
    // is drawn like an unfilled one.
    if (filled && image.GetFillAmount() <= 0.0f) {
        return;
    }
    const float pixelsPerUnit = PixelsPerUnit(element, _canvasScale);
    // Stays null when the image names no sprite, which the code below takes as a plain coloured
    // area. A sprite whose texture is missing is a different case and draws nothing.
    const SpriteTexture* texture = nullptr;
    if (!image.GetSprite().empty()) {
        // Pixels per canvas unit become pixels per sprite unit, the measure the sprite library is
        // asked in.
        const float spriteDensity = pixelsPerUnit * engine::UiImage::CanvasUnitsPerSpriteUnit;
        texture = &_sprites->Get(image.GetSprite(), spriteDensity);
        if (image.GetType() != engine::UiImage::Type::Sliced) {
            // A stretched picture is painted at the density it is shown at.
            const float shown = std::max(target.w / texture->Size.x, target.h / texture->Size.y);
            // A sprite of 1 by 1 units stretched over 200 by 50 pixels is shown at 200, the larger
            // ratio. The second lookup happens only if that falls in another bucket. Sliced images
            // keep the first density because their corners are not stretched with the rectangle.
            if (SpriteLibrary::BucketFor(shown) != SpriteLibrary::BucketFor(spriteDensity)) {
                texture = &_sprites->Get(image.GetSprite(), shown);
            }
        }
        if (texture->Texture == nullptr) {
            return;
        }
        // DrawSliced, DrawLinearFill and the plain copy below rely on this tint and do not set it
        // themselves.
        Tint(*texture->Texture, tint);
    }
    if (filled && image.GetFillAmount() < 1.0f) {
        if (image.GetFillMethod() == engine::UiImage::FillMethod::Radial360) {
            DrawRadialFill(texture, image, target, tint);
        } else {
            DrawLinearFill(texture, image, target, tint);
        }
    } else if (texture == nullptr) {
        const SDL_Color color = ToSdl(tint);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &target);
    } else if (image.GetType() == engine::UiImage::Type::Sliced) {
        DrawSliced(*texture, image, target, pixelsPerUnit);
    } else {
        SDL_RenderCopyF(_renderer, texture->Texture, nullptr, &target);
    }
}

// Cuts the picture into a three by three grid. Corners keep the size given by the borders, edges
// stretch in one direction and the middle in both.
void UiDrawer::DrawSliced(const SpriteTexture& texture, const engine::UiImage& image, const SDL_FRect& target, float pixelsPerUnit)
{
    const engine::UiImage::Borders& borders = image.GetBorders();
    // Borders are in sprite units and need two conversions: texels for cutting the source, pixels
    // for placing the pieces. A texture 128 texels wide for 2 units has 64 texels per unit, so a
    // border of 0.25 cuts off 16.
    const float texelsX = static_cast<float>(texture.Width) / texture.Size.x;
    const float texelsY = static_cast<float>(texture.Height) / texture.Size.y;
    const float shown = pixelsPerUnit * engine::UiImage::CanvasUnitsPerSpriteUnit;
    float left = borders.Left * shown;
    float right = borders.Right * shown;
    float top = borders.Top * shown;
    float bottom = borders.Bottom * shown;
    // Borders wider than the image shrink together, so the corners still meet.
    if (left + right > target.w) {
        // Borders of 30 and 30 pixels in a target 40 wide are scaled by 40 / 60 to 20 each,
        // leaving no middle column. The source cuts stay as they are, so the whole corner is still
        // shown, only smaller.
        const float share = target.w / (left + right);
        left *= share;
        right *= share;
    }
    if (top + bottom > target.h) {
        const float share = target.h / (top + bottom);
        top *= share;
        bottom *= share;
    }
    const int width = texture.Width;
    const int height = texture.Height;
    // Four cut positions bound three columns, and the same holds for rows. SDL takes source
    // rectangles in whole texels, hence the rounding here but not in the target.
    const std::array<int, 4> sourceX {0, static_cast<int>(std::lround(borders.Left * texelsX)),
                                      width - static_cast<int>(std::lround(borders.Right * texelsX)), width};
    const std::array<int, 4> sourceY {0, static_cast<int>(std::lround(borders.Top * texelsY)),
                                      height - static_cast<int>(std::lround(borders.Bottom * texelsY)), height};
    const std::array<float, 4> targetX {target.x, target.x + left, target.x + target.w - right, target.x + target.w};
    const std::array<float, 4> targetY {target.y, target.y + top, target.y + target.h - bottom, target.y + target.h};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const SDL_Rect source {sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]};
            const SDL_FRect piece {targetX[column], targetY[row], targetX[column + 1] - targetX[column], targetY[row + 1] - targetY[row]};
            // Missing borders or a squeezed-out middle give pieces of no size, which are skipped.
            if (source.w > 0 && source.h > 0 && piece.w > 0.0f && piece.h > 0.0f) {
                SDL_RenderCopyF(_renderer, texture.Texture, &source, &piece);
            }
        }
    }
}

// Shows part of the image by cropping source and target by the same share, so the picture is
// uncovered rather than squeezed.
void UiDrawer::DrawLinearFill(const SpriteTexture* texture, const engine::UiImage& image, const SDL_FRect& target, const engine::Color& tint)
{
    using Origin = engine::UiImage::FillOrigin;
    const float amount = image.GetFillAmount();
    const bool vertical = image.GetFillMethod() == engine::UiImage::FillMethod::Vertical;
    const Origin origin = image.GetFillOrigin();
    // Drawable rows run downwards: a fill from the bottom keeps the lower part.
    const bool fromFar = vertical ? origin != Origin::Top : origin == Origin::Right;
    SDL_FRect piece = target;
    float start = 0.0f;
    if (vertical) {
        piece.h = target.h * amount;
        // For 0.25 from the far end the start is 0.75: a target 200 high shows its last 50 pixels,
        // beginning 150 down, and a texture 64 high supplies rows 48 to 63.
        start = fromFar ? 1.0f - amount : 0.0f;
        piece.y = target.y + target.h * start;
    } else {
        piece.w = target.w * amount;
        start = fromFar ? 1.0f - amount : 0.0f;
        piece.x = target.x + target.w * start;
    }
    if (texture == nullptr) {
        const SDL_Color color = ToSdl(tint);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &piece);
        return;
    }
    const float width = static_cast<float>(texture->Width);
    const float height = static_cast<float>(texture->Height);
    SDL_Rect source {0, 0, texture->Width, texture->Height};
    if (vertical) {
        source.y = static_cast<int>(std::lround(height * start));
        // A small amount could round to no texels, so the source height is held at one or more.
        source.h = std::max(1, static_cast<int>(std::lround(height * amount)));
    } else {
        source.x = static_cast<int>(std::lround(width * start));
        source.w = std::max(1, static_cast<int>(std::lround(width * amount)));
    }
    SDL_RenderCopyF(_renderer, texture->Texture, &source, &piece);
}

// Draws the filled sector as a fan of triangles around the centre, with its outer points on the
// rectangle's edge. DrawImage calls it only for amounts between zero and one, both excluded.
void UiDrawer::DrawRadialFill(const SpriteTexture* texture, const engine::UiImage& image, const SDL_FRect& target, const engine::Color& tint)
{
    using Origin = engine::UiImage::FillOrigin;
    constexpr float Pi = std::numbers::pi_v<float>;
    // Angles are in radians, counter-clockwise from the right with up positive; the vertex helper
    // does the flip to SDL's downward y.
    float start = 0.0f;
    switch (image.GetFillOrigin()) {
    case Origin::Right: start = 0.0f; break;
    case Origin::Top: start = 0.5f * Pi; break;
    case Origin::Left: start = Pi; break;
    case Origin::Bottom: start = 1.5f * Pi; break;
    }
    const float direction = image.IsFillClockwise() ? -1.0f : 1.0f;
    const float sweep = 2.0f * Pi * image.GetFillAmount();
    const float halfWidth = target.w * 0.5f;
    const float halfHeight = target.h * 0.5f;

    // Steps are distances along the sweep from its start, not absolute angles, so they sort in
    // drawing order for either direction.
    std::vector<float> steps;
    for (int i = 0; i <= RadialSteps; ++i) {
        steps.push_back(sweep * static_cast<float>(i) / static_cast<float>(RadialSteps));
    }
    // The angle from the centre to the upper right corner; the other three follow by symmetry. It
    // is 45 degrees only for a square.
    const float cornerAngle = std::atan2(halfHeight, halfWidth);
    for (const float corner : {cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2.0f * Pi - cornerAngle}) {
        // How far into the sweep a corner is reached. Clockwise from the top of a square, the
        // upper right corner gives (45 - 90) * -1 = 45 degrees. Adding two full turns keeps the
        // value positive, because fmod would keep a negative sign. Corners at or beyond the
        // sweep's end are left out.
        const float along = std::fmod((corner - start) * direction + 4.0f * Pi, 2.0f * Pi);
        if (along < sweep) {
            steps.push_back(along);
        }
    }
    // The corners were appended last and have to take their place between the regular steps, or
    // the triangles would overlap.
    std::sort(steps.begin(), steps.end());

    const SDL_Color color = ToSdl(tint);
    const engine::Vector2 centre {target.x + halfWidth, target.y + halfHeight};
    // Texture coordinates follow from the same offsets: the upper left corner, half a width left
    // and half a height up, maps to (0, 0).
    auto vertex = [&](float up, float right) {
        // `right` and `up` measure from the centre, up being towards the top of the screen.
        return SDL_Vertex {{centre.x + right, centre.y - up}, color, {(right + halfWidth) / target.w, (halfHeight - up) / target.h}};
    };
    // Vertex 0 is the centre, shared by all triangles of the fan.
    std::vector<SDL_Vertex> vertices {vertex(0.0f, 0.0f)};
    std::vector<int> indices;
    for (const float along : steps) {
        const float angle = start + direction * along;
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        // The ray from the centre meets the rectangle's edge at the nearer of its sides.
        const float reach = std::min(std::abs(cosine) > 1e-6f ? halfWidth / std::abs(cosine) : halfWidth + halfHeight,
                                     std::abs(sine) > 1e-6f ? halfHeight / std::abs(sine) : halfWidth + halfHeight);
        vertices.push_back(vertex(sine * reach, cosine * reach));
        const int index = static_cast<int>(vertices.size()) - 1;
        // A triangle needs the centre and two edge points, so the first edge point adds none; from
        // then on each joins its predecessor.
        if (index >= 2) {
            indices.insert(indices.end(), {0, index - 1, index});
        }
    }
    SDL_Texture* picture = texture != nullptr ? texture->Texture : nullptr;
    if (picture != nullptr) {
        // The vertices carry the tint.
        Tint(*picture, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    SDL_RenderGeometry(_renderer, picture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void UiDrawer::DrawText(const engine::UiText& text, const engine::UiCanvas::Element& element, float alpha)
{
    if (text.GetText().empty() || text.GetFontSize() <= 0.0f) {
        return;
    }
    const float pixelsPerUnit = PixelsPerUnit(element, _canvasScale);
    const SDL_FRect box = ToDrawable(element.Rect->GetScreenRect());
    const std::vector<std::string> lines = text.Lines(*_measurer, element.Rect->GetSize().x);
    const float letterHeight = text.GetFontSize() * pixelsPerUnit;
    const float lineHeight = letterHeight * engine::UiText::LineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());

    using Horizontal = engine::UiText::HorizontalAlignment;
    using Vertical = engine::UiText::VerticalAlignment;
    float firstLine = box.y + (box.h - blockHeight) * 0.5f;
    if (text.GetVerticalAlignment() == Vertical::Top) {
        firstLine = box.y;
    } else if (text.GetVerticalAlignment() == Vertical::Bottom) {
        firstLine = box.y + box.h - blockHeight;
    }
    float x = box.x + box.w * 0.5f;
    TextDrawer::Anchor anchor = TextDrawer::Anchor::Center;
    if (text.GetHorizontalAlignment() == Horizontal::Left) {
        x = box.x;
        anchor = TextDrawer::Anchor::Left;
    } else if (text.GetHorizontalAlignment() == Horizontal::Right) {
        x = box.x + box.w;
        anchor = TextDrawer::Anchor::Right;
    }

    engine::Color color = text.GetColor();
    color.a *= alpha;
    const TextDrawer::Outline outline {text.GetOutlineColor(), text.GetOutlineWidth() * pixelsPerUnit};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::Vector2 middle {x, firstLine + lineHeight * (static_cast<float>(i) + 0.5f)};
        _texts->Draw(lines[i], letterHeight, middle, anchor, color, &outline);
    }
}

} // namespace gridhold::frontend
