#pragma once

#include "content/Enums.h"
#include "engine/input/InputState.h"
#include "engine/input/ScreenMetrics.h"
#include "game/world/ProgressEnums.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// A game recorded as its inputs: the choice it started from, what the engine's input reported in
// each frame that was not quiet, the actions that reached the level outside the input, and the full state hash every HashEvery fixed steps and at the
// end. Frames last one fixed step of real time, so a frame's number fixes what happens in it;
// each input also carries its fixed step, for people reading the file.
struct GameRecording {
    static constexpr int FormatVersion = 2;
    static constexpr long long DefaultHashEvery = 50;
    // Bounds of a file read from outside: generous for hours of play, small enough for memory.
    static constexpr std::size_t MaxFileBytes = 64u << 20;
    static constexpr std::size_t MaxFingers = 20;

    // What reached the level besides the input, applied before the frame of its entry: the
    // window's pause and speed keys, and taps made by code (a bot's taps on the interface, which
    // reach the element at once rather than through the input).
    struct Action {
        enum class Kind { Pause, Speed, Tap };
        Kind What = Kind::Pause;
        // Where a tap lands, in screen pixels.
        engine::Vector2 Position;
    };

    // One frame's input. Frame F is read by the (F+1)-th frame the engine runs, after F frames.
    struct FrameInput {
        long long Frame = 0;
        long long Step = 0;
        std::vector<Action> Actions;
        engine::InputState State;
    };

    struct StepHash {
        long long Step = 0;
        std::uint64_t Hash = 0;
        bool operator==(const StepHash&) const = default;
    };

    std::string Level;
    LevelMode Mode = LevelMode::Normal;
    DifficultyLevel Difficulty = DifficultyLevel::Normal;
    CampaignMode Campaign = CampaignMode::Normal;
    std::uint64_t Seed = 1;
    // A person played (and closed the new-enemy cards); else the cards closed themselves.
    bool PersonReadsCards = false;
    // The interface's language: captions size the buttons, so taps land on the same elements
    // only in the same language.
    std::string Language;
    // ContentDigest of the content folder it was played with.
    std::uint64_t Content = 0;
    // The screen of the first frame; later changes are in the frames' input.
    engine::ScreenMetrics Screen;
    long long HashEvery = DefaultHashEvery;
    // In frame order, one entry per frame at most.
    std::vector<FrameInput> Inputs;
    std::vector<StepHash> Hashes;
    // Frames played and the state after the last one.
    long long EndFrame = 0;
    StepHash End;

    // What a frame reports when nothing new happens after `previous`: lifted fingers gone, the
    // others resting, nothing pressed or released, the wheel still; held buttons, keys, the
    // mouse and the screen kept.
    static engine::InputState Quiet(const engine::InputState& previous);
    static bool Same(const engine::InputState& a, const engine::InputState& b);

    // Each frame's input as the fields that differ from the quiet frame after the previous one.
    std::string ToJson() const;
    // Nothing, with the reason in `error`, for text that is not a recording of this format
    // (an older or unknown format is named as such), or that breaks the bounds above.
    static std::optional<GameRecording> FromJson(std::string_view text, std::string& error);

    // The next step whose hash is taken once `step` is reached: the next multiple of `every`.
    static constexpr long long NextHashStep(long long step, long long every) { return (step / every + 1) * every; }
};

} // namespace gridhold
