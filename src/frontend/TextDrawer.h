#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gridhold::frontend {

// Text with SDL2_ttf. Each letter height gets its own font size, and each text its own texture,
// kept while it is drawn and dropped a while after it was last used (money tags come and go).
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
    // Draws white text tinted by `color`, `pixelHeight` tall, anchored at `position` (drawable
    // pixels, the middle of the line vertically).
    void Draw(const std::string& text, float pixelHeight, engine::Vector2 position, Anchor anchor, const engine::Color& color);
    // Width in pixels of one line `pixelHeight` tall; 0 when no font can be opened.
    float LineWidth(const std::string& text, float pixelHeight);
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
        long long LastUsed = 0;
    };

    TTF_Font* FontFor(int pointSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    bool _available = true;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> _fonts;
    std::map<std::pair<std::string, int>, CachedText> _texts;
    long long _frame = 0;
};

} // namespace gridhold::frontend
