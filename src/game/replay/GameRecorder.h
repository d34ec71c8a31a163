#pragma once

#include "engine/core/Event.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "game/replay/GameRecording.h"
#include "game/sim/SimulationObserver.h"

#include <vector>

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

// Records a game as it is played, in the window or headless: it stands between the engine and
// its input source and keeps what the source reported in every frame that was not quiet and the
// taps code made on the interface, takes
// the full state hash every HashEvery fixed steps, and ends with the state after the last frame.
// Exact only when every frame lasts one fixed step, as headless frames do.
class GameRecorder final : public SimulationObserver, private engine::InputSource {
public:
    // `header` holds the choice the game starts from and the content's digest; its inputs and
    // hashes are filled as it is played.
    explicit GameRecorder(GameRecording header) : _recording(std::move(header)) {}
    ~GameRecorder() override;
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Puts itself between the engine and its input source, before the first frame.
    void Attach(engine::Engine& engine);
    // Something reached the level outside the input, now, between two frames. Taps made by code
    // are heard by themselves.
    void Record(GameRecording::Action action);
    void AfterFrame(engine::Engine& engine) override;
    // Takes the state's last hash and hands the engine its source back; nothing more is recorded.
    void Finish();
    bool IsFinished() const { return _finished; }
    const GameRecording& Recording() const { return _recording; }

    // A headless run records the choice its options make.
    void Started(const SimulationFrame& frame, const SimulationOptions& options) override;
    void Ended(engine::Engine&) override { Finish(); }

private:
    void ReadFrame(engine::InputState& state) override;

    GameRecording _recording;
    engine::Engine* _engine = nullptr;
    engine::InputSource* _source = nullptr;
    // Read when the engine had no source: nothing happens, on the reference screen.
    engine::HeadlessInputSource _idle;
    engine::InputState _previous;
    bool _firstFrame = true;
    std::vector<GameRecording::Action> _pendingActions;
    long long _nextHashStep = 0;
    bool _finished = false;
    engine::Subscription _codeTaps;
};

} // namespace gridhold
