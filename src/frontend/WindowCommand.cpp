#include "frontend/WindowCommand.h"

#include "content/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/GameFlow.h"
#include "frontend/LevelStage.h"
#include "frontend/SceneDrawer.h"
#include "frontend/UiTreeWriter.h"
#include "frontend/WindowRecording.h"
#include "frontend/WindowArguments.h"
#include "frontend/WindowSession.h"
#include "game/replay/GameRecording.h"
#include "game/app/AppServices.h"
#include "game/progress/ProgressManager.h"
#include "game/sim/OptionNumber.h"
#include "game/sim/Simulation.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string_view>
#include <system_error>

namespace gridhold::frontend {
namespace {

// A shot's frames last this long: the same seconds always give the same picture.
constexpr double ShotFrameSeconds = 1.0 / 50.0;
// At "max" speed each shown frame runs game frames of this length for about this much real time.
constexpr double MaxSpeedFrameSeconds = 1.0 / 30.0;
constexpr double MaxSpeedBudgetSeconds = 0.012;

// Double switches the stage's own speed once before the first frame. Max leaves that speed alone
// and runs several game frames for each one shown.
enum class Speed { Normal, Double, Max };

// Everything one command needs, filled in stages: the command presets Session fields, Parse adds
// what the arguments say, and Open sets Choice.DataFolder once the session knows its folder. It
// must outlive the frame loop, which uses UiTree through a plain pointer.
struct Setup {
    LevelStage::Choice Choice;
    WindowSession::Settings Session;
    Speed Pace = Speed::Normal;
    std::unique_ptr<UiTreeWriter> UiTree;
    // Where the game is recorded; empty for no recording.
    std::string Record;
};

// Wide enough for any display, small enough that a typo cannot ask for gigabytes.
constexpr int SmallestSide = 64;
constexpr int WidestWindow = 7680;
constexpr int TallestWindow = 4320;
// A day of game time: far beyond any level, and few enough frames to count.
constexpr double LongestShotSeconds = 24.0 * 3600.0;
// Every colour an RGB picture can hold.
constexpr int MostColours = 1 << 24;

// The whole text must be one number: from_chars skips no leading spaces, and `stop == end` refuses
// anything after the digits, so "720p" fails. A negative number parses but falls below
// SmallestSide, and one too large for an int comes back as an error. `side` may already be changed
// when the result is false, as with "50", so use it only after true.
bool ParseSide(std::string_view text, int largest, int& side)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc {} && stop == end && side >= SmallestSide && side <= largest;
}

// Splits at the first x of either case: "1280x720" is cut at index 4 into "1280" and "720". A
// second separator stays in the height's text, so "1280x720x2" is refused by ParseSide. The width
// is checked first, and the height is not read if it fails.
bool ParseSize(std::string_view text, int& width, int& height)
{
    const std::size_t separator = text.find_first_of("xX");
    return separator != std::string_view::npos && ParseSide(text.substr(0, separator), WidestWindow, width)
        && ParseSide(text.substr(separator + 1), TallestWindow, height);
}

// False, with the reason on `err`, for arguments the commands cannot use.
bool Parse(const WindowArguments& arguments, Setup& setup, std::ostream& err)
{
    const std::optional<LevelMode> mode = ParseEnum<LevelMode>(arguments.Mode);
    const std::optional<DifficultyLevel> difficulty = ParseEnum<DifficultyLevel>(arguments.Difficulty);
    if (!mode) {
        err << "Unknown level mode " << arguments.Mode << ": use Normal, Heroic or Iron.\n";
        return false;
    }
    if (!difficulty) {
        err << "Unknown difficulty " << arguments.Difficulty << ": use Easy, Normal, Hard or Hardcore.\n";
        return false;
    }
    if (!arguments.Bot.empty() && !Simulation::IsKnownBot(arguments.Bot)) {
        err << "Unknown bot " << arguments.Bot << ": use " << Simulation::KnownBots() << ".\n";
        return false;
    }
    if (!ParseSize(arguments.Size, setup.Session.Window.Width, setup.Session.Window.Height)) {
        err << "Bad window size " << arguments.Size << ": use WIDTHxHEIGHT from " << SmallestSide << 'x' << SmallestSide
            << " to " << WidestWindow << 'x' << TallestWindow << ", for example 1280x720.\n";
        return false;
    }
    if (!arguments.Seed.empty()) {
        // Read answers with the reason for a refusal, or with an empty string when the number was
        // stored. Without the option the seed keeps the default of the session's settings.
        if (const std::string refused = OptionNumber::Read("--seed", arguments.Seed, 0,
                                                           std::numeric_limits<std::uint64_t>::max(), setup.Session.Seed);
            !refused.empty()) {
            err << refused << '\n';
            return false;
        }
    }
    if (arguments.Speed == "2") {
        setup.Pace = Speed::Double;
    } else if (arguments.Speed == "max") {
        setup.Pace = Speed::Max;
    } else if (arguments.Speed != "1") {
        err << "Unknown speed " << arguments.Speed << ": use 1, 2 or max.\n";
        return false;
    }
    if (!arguments.UiTree.empty()) {
        // With an error code, is_directory reports a path it cannot look up as false instead of
        // throwing, so a file that does not exist yet is accepted. Creating the writer only stores
        // the path.
        std::error_code error;
        if (std::filesystem::is_directory(arguments.UiTree, error)) {
            err << "The interface tree goes to a file, and " << arguments.UiTree << " is a folder.\n";
            return false;
        }
        setup.UiTree = std::make_unique<UiTreeWriter>(arguments.UiTree);
    }
    if (!arguments.Record.empty()) {
        // A replay starts from a fresh progress and frames of one fixed step: so does the recorded game.
        if (!arguments.DataDir.empty()) {
            err << "--record plays from a fresh progress, as its replay will; leave out --data-dir.\n";
            return false;
        }
        if (setup.Pace == Speed::Max) {
            err << "--record plays every frame as one fixed step; use --speed 1 or 2.\n";
            return false;
        }
        setup.Record = arguments.Record;
        // Overrides the player's folder that Play asks for before parsing. With --data-dir refused
        // above, no folder is named either, so the session makes a new temporary one and the
        // recorded game starts without earlier progress.
        setup.Session.UsePlayerFolder = false;
        setup.Session.Window.FixedFrameSeconds = engine::Time::FixedStep;
    }
    // This replaces the whole Choice, so a field outside the list, such as Language, has to be set
    // afterwards.
    setup.Choice = {arguments.Level, *mode, *difficulty, arguments.ContentDir, arguments.Bot};
    setup.Choice.Language = arguments.Language;
    setup.Session.Window.Fullscreen = arguments.Fullscreen;
    setup.Session.Window.ArtFolder = std::filesystem::path(arguments.ContentDir) / "art";
    setup.Session.Window.FontFile = arguments.Font;
    setup.Session.Window.Title = arguments.Level.empty() ? "Gridhold" : "Gridhold: " + arguments.Level;
    setup.Session.AudioFolder = std::filesystem::path(arguments.ContentDir) / "audio";
    // An empty option must leave DataFolder unset: the session takes any value there as the chosen
    // folder and would no longer look at UsePlayerFolder.
    if (!arguments.DataDir.empty()) {
        setup.Session.DataFolder = arguments.DataDir;
    }
    return true;
}

// Progress and preferences reach their files whenever the game may be killed next.
void SaveEverything(engine::Engine& engine, ProgressManager& progress)
{
    engine.GetPreferences().Save();
    progress.OnApplicationPause(true);
}

// The level now shown, if any: the one a level command plays, or the one the player started from the menus.
using StageOf = std::function<LevelStage*()>;

// The loop shared by level commands and the menus. `stageOf` is asked again at each use instead of
// once per frame, because a tick in the menus' flow can start or end a level; null means none is
// shown, and the level steps are skipped. `uiTree` and `recording` are optional and stay owned by
// the caller.
void RunFrames(WindowSession& session, ProgressManager& progress, const StageOf& stageOf, Speed pace, UiTreeWriter* uiTree,
               WindowRecording* recording = nullptr)
{
    GameWindow& window = session.GetWindow();
    engine::Engine& engine = session.GetEngine();
    // Both subscriptions are held in locals so they last as long as the loop. Their handlers refer
    // to the engine and the progress, which therefore must outlive this call.
    const engine::Subscription background =
        window.WentToBackground.Subscribe([&engine, &progress] { SaveEverything(engine, progress); });
    // Quitting saves the same two things as going to the background, but tells the progress that
    // the game ends rather than pauses.
    const engine::Subscription quitting = window.Quitting.Subscribe([&engine, &progress] {
        engine.GetPreferences().Save();
        progress.OnApplicationQuit();
    });
    // The one way to change speed here, for the F key and for the double pace at the start alike,
    // so a recording holds each switch and its replay can repeat it.
    const auto toggleSpeed = [recording](LevelStage& stage) {
        stage.ToggleSpeed();
        if (recording != nullptr) {
            recording->Record({GameRecording::Action::Kind::Speed, {}});
        }
    };
    if (pace == Speed::Double) {
        if (LevelStage* stage = stageOf()) {
            toggleSpeed(*stage);
        }
    }
    // A recorded game's frames last one fixed step, as a replay's do.
    const double maxSpeedFrameSeconds = recording != nullptr ? engine::Time::FixedStep : MaxSpeedFrameSeconds;
    window.NextFrameSeconds();
    while (window.PumpEvents(engine)) {
        const double frameSeconds = window.NextFrameSeconds();
        if (pace == Speed::Max) {
            // The time is checked after each tick, so at least one game frame runs however slow it
            // is. If a tick takes 3 ms, the fourth ends at 12 ms and stops the loop: 4 frames of
            // 1/30 s, about 0.13 s of game time, for one picture.
            const auto start = std::chrono::steady_clock::now();
            do {
                if (LevelStage* stage = stageOf()) {
                    stage->BeforeFrame();
                }
                engine.Tick(maxSpeedFrameSeconds);
            } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < MaxSpeedBudgetSeconds);
        } else {
            // The stage gets its turn before the tick, in the same order as at max speed and in
            // Shot.
            if (LevelStage* stage = stageOf()) {
                stage->BeforeFrame();
            }
            engine.Tick(frameSeconds);
        }
        // Keys are read after the tick, so a pause or speed switch first affects the next frame.
        // The recording gets the action before its own AfterFrame for this frame; swapping the two
        // would move the action to another frame in the replay.
        const engine::Input& input = engine.GetInput();
        if (LevelStage* stage = stageOf()) {
            if (input.GetKeyDown(engine::Key::Space)) {
                stage->TogglePause();
                if (recording != nullptr) {
                    recording->Record({GameRecording::Action::Kind::Pause, {}});
                }
            }
            if (input.GetKeyDown(engine::Key::F)) {
                toggleSpeed(*stage);
            }
        }
        if (recording != nullptr) {
            recording->AfterFrame(engine);
        }
        window.Present(engine);
        if (uiTree != nullptr) {
            uiTree->AfterFrame(engine, window.GetLetterbox(), UiTreeWriter::Clock::now());
        }
    }
    // The last change may still be waiting for the writer's minimum interval when the window
    // closes; without this call the file would miss it.
    if (uiTree != nullptr) {
        uiTree->Finish(engine, window.GetLetterbox());
    }
}

// A level command's frames; false, with the reason on `err`, when its recording cannot be made or written.
bool RunFrames(WindowSession& session, LevelStage& stage, Setup& setup, std::ostream& err)
{
    std::unique_ptr<WindowRecording> recording;
    if (!setup.Record.empty()) {
        // Started before the first frame, so that the speed switch of --speed 2 is recorded too.
        // On failure no frame is played.
        recording = WindowRecording::Start(stage, session.GetEngine(), setup.Session.Seed, setup.Record, err);
        if (!recording) {
            return false;
        }
    }
    RunFrames(session, stage.GetApp().Progress(), [&stage] { return &stage; }, setup.Pace, setup.UiTree.get(), recording.get());
    return recording == nullptr || recording->Finish(err);
}

// The window's session without a level: for the game as a player starts it.
int OpenSession(const WindowArguments& arguments, Setup& setup, std::ostream& err, std::unique_ptr<WindowSession>& session)
{
    if (!Parse(arguments, setup, err)) {
        return WindowCommand::BadArguments;
    }
    std::string error;
    // Open sets the kind on each path that returns null, so the starting value is not what decides
    // the status below.
    WindowSession::Failure failure {};
    session = WindowSession::Open(setup.Session, error, failure);
    if (!session) {
        err << error << "\n";
        return failure == WindowSession::Failure::UnusableDataFolder ? WindowCommand::UnusableDataFolder
                                                                     : WindowCommand::NoDisplay;
    }
    return 0;
}

// The splash, the menus and the levels they lead to.
int StartFlow(const WindowArguments& arguments, Setup& setup, std::ostream& err, std::unique_ptr<WindowSession>& session,
              std::unique_ptr<GameFlow>& flow)
{
    if (const int failed = OpenSession(arguments, setup, err, session); failed != 0) {
        return failed;
    }
    GameWindow& window = session->GetWindow();
    GameFlow::Settings settings;
    settings.ContentFolder = arguments.ContentDir;
    settings.DataFolder = session->GetDataFolder();
    settings.Language = arguments.Language;
    // The window is captured by reference and belongs to the session, so the flow must be
    // destroyed first. Callers get this by declaring the session before the flow.
    settings.Quit = [&window] { window.RequestQuit(); };
    std::string error;
    flow = GameFlow::Start(session->GetEngine(), window.GetInput(), settings, error);
    if (!flow) {
        err << error << "\n";
        return WindowCommand::BrokenContent;
    }
    return 0;
}

int Open(const WindowArguments& arguments, Setup& setup, std::ostream& err, std::unique_ptr<WindowSession>& session,
         std::unique_ptr<LevelStage>& stage)
{
    if (const int failed = OpenSession(arguments, setup, err, session); failed != 0) {
        return failed;
    }
    std::string error;
    setup.Choice.DataFolder = session->GetDataFolder();
    setup.Choice.Left = [&window = session->GetWindow()] { window.RequestQuit(); };
    stage = LevelStage::Build(session->GetEngine(), setup.Choice, session->GetWindow().GetInput(), error);
    if (!stage) {
        err << error << "\n";
        return WindowCommand::BrokenContent;
    }
    return 0;
}

} // namespace

int WindowCommand::Play(const WindowArguments& arguments, std::ostream& err)
{
    Setup setup;
    // Set before parsing, because Parse turns it off again for a recorded game.
    setup.Session.UsePlayerFolder = true;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<LevelStage> stage;
    if (const int failed = Open(arguments, setup, err, session, stage); failed != 0) {
        return failed;
    }
    return RunFrames(*session, *stage, setup, err) ? 0 : WriteFailed;
}

int WindowCommand::Start(const WindowArguments& arguments, std::ostream& err)
{
    Setup setup;
    setup.Session.UsePlayerFolder = true;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<GameFlow> flow;
    if (const int failed = StartFlow(arguments, setup, err, session, flow); failed != 0) {
        return failed;
    }
    // The stage is looked up through the flow each time, since the player moves between menus and
    // levels. The pace is normal here and no recording is passed.
    RunFrames(*session, flow->App().Progress(), [&flow] { return flow->Stage(); }, Speed::Normal, setup.UiTree.get());
    return 0;
}

// Runs like Play, but leaves UsePlayerFolder false: unless --data-dir names a folder, progress
// goes to a temporary one that is removed with the session.
int WindowCommand::Watch(const WindowArguments& arguments, std::ostream& err)
{
    Setup setup;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<LevelStage> stage;
    if (const int failed = Open(arguments, setup, err, session, stage); failed != 0) {
        return failed;
    }
    return RunFrames(*session, *stage, setup, err) ? 0 : WriteFailed;
}

int WindowCommand::Shot(const WindowArguments& arguments, std::ostream& out, std::ostream& err)
{
    double seconds = 0.0;
    int minColours = 0;
    // The numbers are checked before anything is opened, and the first refusal is the one
    // reported.
    std::string refused = OptionNumber::Read("--seconds", arguments.Seconds, 0.0, LongestShotSeconds, seconds);
    if (refused.empty() && !arguments.MinColours.empty()) {
        refused = OptionNumber::Read("--min-colours", arguments.MinColours, 0, MostColours, minColours);
    }
    if (!refused.empty()) {
        err << refused << '\n';
        return BadArguments;
    }
    Setup setup;
    setup.Session.Display = SdlSystem::Display::Offscreen;
    setup.Session.Window.Hidden = true;
    setup.Session.Window.FixedFrameSeconds = ShotFrameSeconds;
    // The picture is the point; sound would only slow it down.
    setup.Session.Sound = false;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<LevelStage> stage;
    std::unique_ptr<GameFlow> flow;
    // Without a level the picture is of the game as a player starts it.
    const int failed = arguments.Level.empty() ? StartFlow(arguments, setup, err, session, flow)
                                               : Open(arguments, setup, err, session, stage);
    if (failed != 0) {
        return failed;
    }
    engine::Engine& engine = session->GetEngine();
    GameWindow& window = session->GetWindow();
    // Rounds up to whole frames: 1 second gives 50, and 0.05 seconds is 2.5 frames and gives 3.
    // The small subtraction keeps a rounding error just above a whole number from adding a frame.
    // For 0 seconds the result is 0, and the picture shows the state before any tick.
    const auto frames = static_cast<long long>(std::ceil(seconds / ShotFrameSeconds - 1e-9));
    // Frames are played, not drawn: only the last one is, with the particles of the ones before.
    for (long long frame = 0; frame < frames; ++frame) {
        // Just one of `flow` and `stage` is set here. The flow's stage is null while no level is
        // shown, and the frame then only ticks the engine.
        if (LevelStage* playing = flow ? flow->Stage() : stage.get()) {
            playing->BeforeFrame();
        }
        engine.Tick(ShotFrameSeconds);
        window.GetDrawer().Follow(engine);
        if (setup.UiTree) {
            setup.UiTree->AfterFrame(engine, window.GetLetterbox(), UiTreeWriter::Clock::now());
        }
    }
    const FrameImage image = window.Capture(engine);
    if (setup.UiTree) {
        setup.UiTree->Finish(engine, window.GetLetterbox());
    }
    std::string error;
    // Saved before the colours are counted, so a picture judged blank is still on disk to look at.
    if (!image.SavePng(arguments.Out, error)) {
        err << "The picture cannot be written to " << arguments.Out << ": " << error << "\n";
        return WriteFailed;
    }
    out << arguments.Out << "\n";
    // Without --min-colours the limit is 0, and no count is below that. With a limit of 16, a
    // picture of 15 colours fails and one of 16 passes.
    if (const int colours = image.CountColours(minColours); colours < minColours) {
        err << "The picture is blank: it has " << colours << " colours, fewer than " << minColours << ".\n";
        return BlankPicture;
    }
    return 0;
}

} // namespace gridhold::frontend
