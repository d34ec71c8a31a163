#include "game/replay/GameReplay.h"

#include "engine/scene/Engine.h"
#include "game/level/Gameplay.h"
#include "game/replay/ContentDigest.h"
#include "game/sim/FullStateHash.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationCommand.h"
#include "game/sim/SimulationOptions.h"
#include "game/sim/StateHash.h"
#include "game/ui/TapElement.h"

#include <fmt/format.h>

namespace gridhold {

// Holds a reference, not a copy, so the recording must outlive the replay.
GameReplay::GameReplay(const GameRecording& recording) : _recording(recording)
{
    // Quiet keeps the screen of the frame before, so without this a first frame that has no entry
    // would report a default screen.
    _previous.Screen = recording.Screen;
    _nextHashStep = GameRecording::NextHashStep(0, recording.HashEvery);
}

GameReplay::Outcome GameReplay::Play(const GameRecording& recording, const std::filesystem::path& contentFolder)
{
    Outcome refused;
    const std::optional<std::uint64_t> digest = ContentDigest::Of(contentFolder, refused.Refusal);
    if (!digest) {
        return refused;
    }
    if (*digest != recording.Content) {
        refused.Refusal = fmt::format("it was recorded with other content (digest {}) than {} holds (digest {})",
                                      StateHash::Hex(recording.Content), contentFolder.string(), StateHash::Hex(*digest));
        return refused;
    }
    GameReplay replay(recording);
    SimulationOptions options;
    options.LevelId = recording.Level;
    options.Mode = recording.Mode;
    options.Difficulty = recording.Difficulty;
    options.Campaign = recording.Campaign;
    options.Seed = recording.Seed;
    options.PersonReadsCards = recording.PersonReadsCards;
    // The window records with the desktop's camera keys and wheel; a bot's game has none.
    options.DesktopInput = true;
    options.ContentFolder = contentFolder;
    options.Language = recording.Language;
    options.MaxSeconds = SimulationCommand::LongestRunSeconds;
    options.Observer = &replay;
    std::ostream noEvents(nullptr);
    const SimulationOutcome played = Simulation::Run(options, noEvents);
    if (!played.Result) {
        refused.Refusal = played.Error;
        return refused;
    }
    return replay._outcome;
}

void GameReplay::Started(const SimulationFrame& frame, const SimulationOptions&)
{
    _engine = &frame.Engine;
    _gameplay = &frame.Play;
    _engine->GetInput().SetSource(this);
}

// Does nothing unless the entry at the cursor belongs to this frame. The cursor moves on in
// ReadFrame, so until then the flag is what stops a second application, as when BeforeFrame and
// Ended see the same frame count.
void GameReplay::ApplyActions(long long frame)
{
    if (_actionsApplied || _nextInput >= _recording.Inputs.size() || _recording.Inputs[_nextInput].Frame != frame) {
        return;
    }
    _actionsApplied = true;
    for (const GameRecording::Action& action : _recording.Inputs[_nextInput].Actions) {
        switch (action.What) {
        case GameRecording::Action::Kind::Pause:
            _gameplay->SwitchGameplay();
            break;
        case GameRecording::Action::Kind::Speed:
            _gameplay->ChangeSpeed();
            break;
        case GameRecording::Action::Kind::Tap:
            TapAt(*_engine, action.Position);
            break;
        }
    }
}

bool GameReplay::BeforeFrame(const SimulationFrame& frame)
{
    const long long frameCount = frame.Engine.GetTime().FrameCount();
    ApplyActions(frameCount);
    return frameCount < _recording.EndFrame;
}

void GameReplay::ReadFrame(engine::InputState& state)
{
    const engine::Time& time = _engine->GetTime();
    if (_nextInput < _recording.Inputs.size() && _recording.Inputs[_nextInput].Frame == time.FrameCount()) {
        const GameRecording::FrameInput& input = _recording.Inputs[_nextInput];
        // A shifted input is noted under the smaller step, so 120 when recorded and 118 now gives
        // 118. The input is used all the same and the replay goes on.
        if (input.Step != time.FixedStepCount()) {
            Differs(std::min(input.Step, time.FixedStepCount()),
                    fmt::format("the input of frame {} came at step {} when recorded and at step {} now", input.Frame,
                                input.Step, time.FixedStepCount()));
        }
        state = input.State;
        ++_nextInput;
        _actionsApplied = false;
    } else {
        state = GameRecording::Quiet(_previous);
    }
    _previous = state;
}

void GameReplay::AfterFrame(engine::Engine& engine)
{
    const long long step = engine.GetTime().FixedStepCount();
    if (step < _nextHashStep) {
        return;
    }
    // Counted from the step reached, not from the old target: at step 120 with HashEvery 50 the
    // next is 150.
    _nextHashStep = GameRecording::NextHashStep(step, _recording.HashEvery);
    const std::uint64_t hash = FullStateHash::Of(engine);
    if (_nextHash >= _recording.Hashes.size()) {
        Differs(step, fmt::format("the replay reached step {}, which the recording has no hash for", step));
        return;
    }
    const GameRecording::StepHash& recorded = _recording.Hashes[_nextHash++];
    if (recorded.Step != step) {
        Differs(std::min(step, recorded.Step),
                fmt::format("the recording has a hash at step {}, the replay at step {}", recorded.Step, step));
    } else if (recorded.Hash != hash) {
        Differs(step, fmt::format("the state hash at step {} was {} when recorded and is {} now", step,
                                  StateHash::Hex(recorded.Hash), StateHash::Hex(hash)));
    } else {
        ++_outcome.HashesChecked;
    }
}

void GameReplay::Ended(engine::Engine& engine)
{
    const engine::Time& time = engine.GetTime();
    // Actions recorded after the last frame have no ReadFrame to follow them, yet the end hash
    // must include their effect.
    ApplyActions(time.FrameCount());
    _outcome.EndStep = time.FixedStepCount();
    _outcome.EndHash = FullStateHash::Of(engine);
    // The end position is compared first, because hashes taken at different steps cannot be
    // expected to match. This chain reports one difference at most.
    if (time.FrameCount() != _recording.EndFrame || _outcome.EndStep != _recording.End.Step) {
        Differs(std::min(_outcome.EndStep, _recording.End.Step),
                fmt::format("the replay ended at frame {} (step {}), the recording at frame {} (step {})", time.FrameCount(),
                            _outcome.EndStep, _recording.EndFrame, _recording.End.Step));
    } else if (_outcome.EndHash != _recording.End.Hash) {
        Differs(_outcome.EndStep, fmt::format("the state hash at the end (step {}) was {} when recorded and is {} now",
                                              _outcome.EndStep, StateHash::Hex(_recording.End.Hash),
                                              StateHash::Hex(_outcome.EndHash)));
    } else if (_nextHash < _recording.Hashes.size()) {
        Differs(_recording.Hashes[_nextHash].Step,
                fmt::format("the recording has a hash at step {}, which the replay never reached",
                            _recording.Hashes[_nextHash].Step));
    }
    // The engine outlives the replay by a moment: it must not read it any more.
    engine.GetInput().SetSource(nullptr);
}

// On a tie the first report stays, so an input shifted at step 100 is not replaced by a hash
// mismatch found later at step 100.
void GameReplay::Differs(long long step, std::string what)
{
    if (!_outcome.FirstDifferingStep || step < *_outcome.FirstDifferingStep) {
        _outcome.FirstDifferingStep = step;
        _outcome.Difference = std::move(what);
    }
}

} // namespace gridhold
