#pragma once

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "game/replay/GameRecording.h"
#include "game/sim/SimulationObserver.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gridhold {

class Gameplay;

// A recorded game played again headless: the level is built as the simulator builds it, from the
// recording's choice and a fresh progress, every frame lasts one fixed step and reads the
// recorded input of its frame (the recorded screen included), the recorded actions reach the
// level before their frames, and the full state hash is compared at the recorded steps and at
// the end.
class GameReplay final : public SimulationObserver, private engine::InputSource {
public:
    struct Outcome {
        // Why the recording was not played (other content, a level the content lacks); empty when
        // it was.
        std::string Refusal;
        // The first step where the replay differs from the recording, and how; nothing when they agree.
        std::optional<long long> FirstDifferingStep;
        std::string Difference;
        std::size_t HashesChecked = 0;
        long long EndStep = 0;
        std::uint64_t EndHash = 0;
    };

    static Outcome Play(const GameRecording& recording, const std::filesystem::path& contentFolder);

    void Started(const SimulationFrame& frame, const SimulationOptions& options) override;
    bool BeforeFrame(const SimulationFrame& frame) override;
    void AfterFrame(engine::Engine& engine) override;
    void Ended(engine::Engine& engine) override;

private:
    explicit GameReplay(const GameRecording& recording);
    void ReadFrame(engine::InputState& state) override;
    // The actions of the input due at this frame, once.
    void ApplyActions(long long frame);
    // Keeps the earliest difference.
    void Differs(long long step, std::string what);

    const GameRecording& _recording;
    engine::Engine* _engine = nullptr;
    Gameplay* _gameplay = nullptr;
    std::size_t _nextInput = 0;
    bool _actionsApplied = false;
    std::size_t _nextHash = 0;
    long long _nextHashStep = 0;
    engine::InputState _previous;
    Outcome _outcome;
};

} // namespace gridhold
