#include "frontend/WindowRecording.h"

#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "frontend/LevelStage.h"
#include "game/app/AppServices.h"
#include "game/replay/ContentDigest.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"

#include <ostream>
#include <thread>

namespace gridhold::frontend {

WindowRecording::WindowRecording(LevelStage& stage, GameRecording header, std::string file)
    : _stage(stage), _recorder(std::move(header)), _file(std::move(file))
{
}

std::unique_ptr<WindowRecording> WindowRecording::Start(LevelStage& stage, engine::Engine& engine, std::uint64_t seed,
                                                        std::string file, std::ostream& err)
{
    const LevelStage::Choice& choice = stage.GetChoice();
    std::string error;
    const std::optional<std::uint64_t> digest = ContentDigest::Of(choice.ContentFolder, error);
    if (!digest) {
        err << error << '\n';
        return nullptr;
    }
    GameRecording header;
    header.Level = choice.LevelId;
    header.Mode = choice.Mode;
    header.Difficulty = choice.Difficulty;
    header.Seed = seed;
    // As the stage's presentation was told: a bot's game has nobody to read the cards.
    header.PersonReadsCards = choice.Bot != GreedyBot::Name;
    header.Language = stage.GetApp().Texts().CurrentLanguage();
    header.Content = *digest;
    std::unique_ptr<WindowRecording> recording(new WindowRecording(stage, std::move(header), std::move(file)));
    recording->_recorder.Attach(engine);
    return recording;
}

void WindowRecording::AfterFrame(engine::Engine& engine)
{
    // The frame is handed over before the end is checked, so the frame in which the level ends is
    // part of the recording.
    _recorder.AfterFrame(engine);
    if (!_recorder.IsFinished() && (Simulation::Ending(_stage.GetPresentation().Level()) || _stage.IsLeaving())) {
        _recorder.Finish();
    }
    ++_frames;
    // Waits for a moment counted from the start, not from the previous frame: frame 50 ends no
    // earlier than 50 steps after `_started`. A slow frame therefore adds no lasting delay, as
    // later waits return at once until the game has caught up.
    std::this_thread::sleep_until(_started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(_frames * engine::Time::FixedStep)));
}

bool WindowRecording::Finish(std::ostream& err)
{
    if (_written) {
        return true;
    }
    _written = true;
    _recorder.Finish();
    if (const std::error_code error = engine::AtomicFile::Write(_file, _recorder.Recording().ToJson())) {
        err << "The recording cannot be written to " << _file << ": " << error.message() << "\n";
        return false;
    }
    err << "Recorded " << _recorder.Recording().EndFrame << " frames into " << _file << ".\n";
    return true;
}

} // namespace gridhold::frontend
