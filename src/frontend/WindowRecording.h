#pragma once

#include "game/replay/GameRecorder.h"

#include <chrono>
#include <iosfwd>
#include <memory>
#include <string>

namespace gridhold::engine {
class Engine;
}

namespace gridhold::frontend {

class LevelStage;

// A level played in the window, recorded into a file (`--record`). Frames last one fixed step
// and are paced to real time, as headless frames last one step, so a replay reads every input in
// the same frame and step. The recording ends when the level ends (its ending menu shows), when
// it asks to leave or restart, or when the window closes; the file is written as the window closes.
class WindowRecording {
public:
    // nullptr, with the reason on `err`, when the content folder cannot be read for its digest.
    static std::unique_ptr<WindowRecording> Start(LevelStage& stage, engine::Engine& engine, std::uint64_t seed,
                                                  std::string file, std::ostream& err);

    void Record(GameRecording::Action action) { _recorder.Record(action); }
    // After each frame: hashes, the level's end, and the wait that keeps frames to real time.
    void AfterFrame(engine::Engine& engine);
    // Writes what was recorded if it has not been yet; false, with the reason on `err`, when the
    // file cannot be written.
    bool Finish(std::ostream& err);

private:
    WindowRecording(LevelStage& stage, GameRecording header, std::string file);

    LevelStage& _stage;
    GameRecorder _recorder;
    std::string _file;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
    long long _frames = 0;
    bool _written = false;
};

} // namespace gridhold::frontend
