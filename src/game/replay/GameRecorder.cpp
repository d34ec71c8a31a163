#include "game/replay/GameRecorder.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiEventSystem.h"
#include "game/app/AppServices.h"
#include "game/sim/FullStateHash.h"
#include "game/sim/SimulationObserver.h"
#include "game/sim/SimulationOptions.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

GameRecorder::~GameRecorder()
{
    // The engine must not read a source that is gone.
    if (_engine != nullptr && !_finished && _engine->GetInput().GetSource() == this) {
        _engine->GetInput().SetSource(_source);
    }
}

void GameRecorder::Attach(engine::Engine& engine)
{
    _engine = &engine;
    _source = engine.GetInput().GetSource();
    engine.GetInput().SetSource(this);
    _codeTaps = engine::UiEventSystem::Instance(engine).CodeTapped.Subscribe(
        [this](engine::Vector2 point) { Record({GameRecording::Action::Kind::Tap, point}); });
    _nextHashStep = GameRecording::NextHashStep(engine.GetTime().FixedStepCount(), _recording.HashEvery);
}

void GameRecorder::Started(const SimulationFrame& frame, const SimulationOptions& options)
{
    _recording.Level = options.LevelId;
    _recording.Mode = options.Mode;
    _recording.Difficulty = options.Difficulty;
    _recording.Campaign = options.Campaign;
    _recording.Seed = options.Seed;
    _recording.PersonReadsCards = options.PersonReadsCards;
    // As the level was built: the content's first language unless the options chose one.
    _recording.Language = frame.World.App().Texts().CurrentLanguage();
    Attach(frame.Engine);
}

void GameRecorder::Record(GameRecording::Action action)
{
    if (!_finished) {
        // Actions wait here until the next ReadFrame or Finish, which stamps them with the frame
        // and step.
        _pendingActions.push_back(action);
    }
}

void GameRecorder::ReadFrame(engine::InputState& state)
{
    (_source != nullptr ? *_source : static_cast<engine::InputSource&>(_idle)).ReadFrame(state);
    if (_finished) {
        return;
    }
    if (_firstFrame) {
        _firstFrame = false;
        _recording.Screen = state.Screen;
        // Comparison starts from an empty state on the first screen, the same start GameRecording
        // uses to write and read its inputs.
        _previous = {};
        _previous.Screen = state.Screen;
    }
    // A finger that began last frame and now rests in place is quiet. Skipping such a frame loses
    // nothing, because applying Quiet once more gives the same state.
    const bool quiet = GameRecording::Same(state, GameRecording::Quiet(_previous));
    if (!quiet || !_pendingActions.empty()) {
        const engine::Time& time = _engine->GetTime();
        _recording.Inputs.push_back({time.FrameCount(), time.FixedStepCount(), std::move(_pendingActions), state});
        _pendingActions.clear();
    }
    _previous = state;
}

void GameRecorder::AfterFrame(engine::Engine& engine)
{
    const long long step = engine.GetTime().FixedStepCount();
    // The test is not for equality, because a frame that runs several fixed steps can jump past
    // the due one.
    if (!_finished && step >= _nextHashStep) {
        _recording.Hashes.push_back({step, FullStateHash::Of(engine)});
        _nextHashStep = GameRecording::NextHashStep(step, _recording.HashEvery);
    }
}

void GameRecorder::Finish()
{
    if (_finished || _engine == nullptr) {
        return;
    }
    const engine::Time& time = _engine->GetTime();
    // Actions after the last frame still changed the state the last hash sees.
    if (!_pendingActions.empty()) {
        _recording.Inputs.push_back(
            {time.FrameCount(), time.FixedStepCount(), std::move(_pendingActions), GameRecording::Quiet(_previous)});
        _pendingActions.clear();
    }
    _recording.EndFrame = time.FrameCount();
    _recording.End = {time.FixedStepCount(), FullStateHash::Of(*_engine)};
    _finished = true;
    _codeTaps = {};
    if (_engine->GetInput().GetSource() == this) {
        _engine->GetInput().SetSource(_source);
    }
}

} // namespace gridhold
