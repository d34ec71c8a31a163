/*
 * Renders a level to a picture file and measures how much of its left and right edges is nearly
 * black, to show that the map reaches the sides on several screen shapes. The picture goes through
 * a temporary folder: the shot command writes it, the test loads it back and counts pixels.
 */
#include "frontend/WindowArguments.h"
#include "frontend/WindowCommand.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace gridhold::frontend {
namespace {

// The share of nearly black pixels in the outer tenth of the picture on each side, over the
// middle rows (clear of the interface's bars).
float DarkShareAtTheSides(SDL_Surface& picture)
{
    // Converting first fixes the layout at three bytes per pixel, whatever format the file was
    // loaded in.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0);
    int dark = 0;
    int seen = 0;
    const int side = rgb->w / 10;
    for (int y = rgb->h * 3 / 10; y < rgb->h * 6 / 10; ++y) {
        // Rows can be padded, so the step between them is the pitch and not three times the width.
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
        // After the left strip x jumps to the right one: at 400 pixels wide it goes from 39 to 360
        // and skips the middle.
        for (int x = 0; x < rgb->w; x = x + 1 == side ? rgb->w - side : x + 1) {
            const Uint8* pixel = row + x * 3;
            dark += (pixel[0] < 40 && pixel[1] < 40 && pixel[2] < 40) ? 1 : 0;
            ++seen;
        }
    }
    SDL_FreeSurface(rgb);
    return static_cast<float>(dark) / static_cast<float>(seen);
}

class BattlefieldFit : public testing::TestWithParam<const char*> {};

TEST_P(BattlefieldFit, TheMapFillsThePictureToItsSides)
{
    // The process number keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-fit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WindowArguments arguments;
    arguments.Level = "Level_01_Alliance";
    arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
    arguments.Size = GetParam();
    arguments.Seconds = "1";
    arguments.Out = (folder / "shot.png").string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(WindowCommand::Shot(arguments, out, err), 0) << err.str();
    SDL_Surface* picture = IMG_Load(arguments.Out.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(DarkShareAtTheSides(*picture), 0.02f);
    SDL_FreeSurface(picture);
    std::filesystem::remove_all(folder);
}

// 20:9 and 21:9 phones, and a 4:3 tablet.
INSTANTIATE_TEST_SUITE_P(Shapes, BattlefieldFit, testing::Values("400x180", "420x180", "320x240"));

} // namespace
} // namespace gridhold::frontend
