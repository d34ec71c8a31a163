#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gridhold::frontend {

// A drawn frame read back from the renderer: RGBA bytes, rows top to bottom.
struct FrameImage {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    // `y` counts from the top.
    Pixel At(int x, int y) const;
    // How many different colours the frame has (a blank frame has one).
    int CountColours(int atMost) const;
    // False, with `error`, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
};

} // namespace gridhold::frontend
