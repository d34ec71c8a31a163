#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "frontend/CacheKey.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gridhold::frontend {

// Text with SDL2_ttf. Each letter height gets its own font size, and each text its own texture,
// kept while it is drawn and dropped a while after it was last used (money tags come and go).
// An outline is painted once into a texture of its own (the text's letters shifted in eight
// directions), so an outlined line costs two copies a frame instead of nine.
class TextDrawer {
public:
    // The system's DejaVu Sans unless a font file is given.
    static std::filesystem::path DefaultFont();

    TextDrawer(SDL_Renderer& renderer, std::filesystem::path fontFile);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    bool IsAvailable() const { return _available; }

    enum class Anchor { Left, Center, Right };
    // A rim of `Width` drawable pixels around the letters, fading with the text.
    struct Outline {
        engine::Color Color;
        float Width = 0.0f;
    };
    // Draws white text tinted by `color`, `pixelHeight` tall, anchored at `position` (drawable
    // pixels, the middle of the line vertically), over its outline if one is given.
    void Draw(std::string_view text, float pixelHeight, engine::Vector2 position, Anchor anchor, const engine::Color& color,
              const Outline* outline = nullptr);
    // Ends a frame: forgets texts not drawn for a while.
    void EndFrame();

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct CachedText {
        std::unique_ptr<SDL_Texture, TextureDeleter> Texture;
        int Width = 0;
        int Height = 0;
        // Texture pixels the picture reaches beyond the letters on every side (an outline's rim).
        int Margin = 0;
        long long LastUsed = 0;
    };
    // A text at a font size, plain (rim code 0) or as the rim of one reach and colour.
    using Key = StoredCacheKey<int, std::uint64_t>;
    using KeyView = CacheKeyView<int, std::uint64_t>;

    // An outline as painted: its reach in texture pixels and its colour.
    struct Rim {
        int Radius = 0;
        engine::Color Color;
    };

    TTF_Font* FontFor(int pointSize);
    // The cached picture of the letters, or of their rim, rendered on first use; nullptr when
    // it cannot be.
    CachedText* Find(std::string_view text, int pointSize, const Rim* rim);
    // Copies a cached picture whose letters start at `left`, centred on `middle`, `scale` drawable
    // pixels to a texture pixel.
    void Copy(const CachedText& cached, float scale, float left, float middle, const engine::Color& color);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    bool _available = true;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> _fonts;
    std::map<Key, CachedText, CacheKeyOrder> _texts;
    long long _frame = 0;
};

} // namespace gridhold::frontend
