/*
 * Reads, counts and saves the pixels of a tightly packed buffer; Rgba must hold Width * Height * 4
 * bytes, as nothing here checks it.
 */
#include "frontend/FrameImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unordered_set>

namespace gridhold::frontend {

FrameImage::Pixel FrameImage::At(int x, int y) const
{
    const std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return {Rgba[index], Rgba[index + 1], Rgba[index + 2], Rgba[index + 3]};
}

int FrameImage::CountColours(int atMost) const
{
    std::unordered_set<std::uint32_t> colours;
    // Stops at `atMost` distinct colours, so the result is capped there and a busy frame needn't
    // be scanned whole. Alpha is left out of the key.
    for (std::size_t i = 0; i + 3 < Rgba.size() && static_cast<int>(colours.size()) < atMost; i += 4) {
        colours.insert(static_cast<std::uint32_t>(Rgba[i]) << 16 | static_cast<std::uint32_t>(Rgba[i + 1]) << 8 | Rgba[i + 2]);
    }
    return static_cast<int>(colours.size());
}

bool FrameImage::SavePng(const std::filesystem::path& file, std::string& error) const
{
    // The surface borrows Rgba's bytes without copying or changing them, so freeing it leaves the
    // vector intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Rgba.data()), Width, Height, 32,
                                                              Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace gridhold::frontend
