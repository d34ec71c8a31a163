#include "game/replay/ContentDigest.h"
#include "game/replay/GameRecorder.h"
#include "game/replay/GameRecording.h"
#include "game/replay/GameReplay.h"

#include "engine/input/HeadlessInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInspector.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationObserver.h"
#include "game/sim/SimulationOptions.h"
#include "game/ui/GameplayPresentation.h"
#include "game/ui/LevelMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace gridhold {
namespace {

const std::filesystem::path Content = std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "data";

GameRecorder NewRecorder()
{
    GameRecording header;
    std::string error;
    header.Content = ContentDigest::Of(Content, error).value_or(0);
    return GameRecorder(header);
}

SimulationOptions BotRun(double seconds)
{
    SimulationOptions options;
    options.LevelId = "Level_01_Alliance";
    options.Bot = "greedy";
    options.ContentFolder = Content;
    options.MaxSeconds = seconds;
    return options;
}

// Through the file's text, as a replay reads it.
GameRecording ThroughTheFile(const GameRecording& recording)
{
    std::string error;
    return GameRecording::FromJson(recording.ToJson(), error).value();
}

// The greedy bot's first 60 seconds of the first level, recorded as `sim --record` records them.
const GameRecording& BotGame()
{
    static const GameRecording recording = [] {
        GameRecorder recorder = NewRecorder();
        SimulationOptions options = BotRun(60.0);
        options.Observer = &recorder;
        std::ostringstream events;
        EXPECT_TRUE(Simulation::Run(options, events).Result);
        return ThroughTheFile(recorder.Recording());
    }();
    return recording;
}

TEST(GameRecording, BotGameReplaysToTheSameHashes)
{
    const GameRecording& recording = BotGame();
    // A recording without hashes or inputs could replay without a difference and prove nothing, so
    // these checks come first. Touches and actions are separate kinds of input, and both must
    // occur.
    ASSERT_GT(recording.Hashes.size(), 50u);
    ASSERT_TRUE(std::any_of(recording.Inputs.begin(), recording.Inputs.end(),
                            [](const GameRecording::FrameInput& input) { return !input.State.Touches.empty(); }));
    ASSERT_TRUE(std::any_of(recording.Inputs.begin(), recording.Inputs.end(),
                            [](const GameRecording::FrameInput& input) { return !input.Actions.empty(); }));

    const GameReplay::Outcome outcome = GameReplay::Play(recording, Content);
    EXPECT_EQ(outcome.Refusal, "");
    EXPECT_FALSE(outcome.FirstDifferingStep) << outcome.Difference;
    EXPECT_EQ(outcome.HashesChecked, recording.Hashes.size());
    EXPECT_EQ(outcome.EndStep, recording.End.Step);
    EXPECT_EQ(outcome.EndHash, recording.End.Hash);
}

// The state agreed up to the edit and differs from its step on, no later than the next hash.
void ExpectDifferenceAt(const GameRecording& edited, long long editedStep)
{
    const GameReplay::Outcome outcome = GameReplay::Play(edited, Content);
    // A failed ASSERT leaves only this helper, not the calling test. It has to stand before the
    // two lines that read the optional.
    ASSERT_TRUE(outcome.FirstDifferingStep);
    EXPECT_GE(*outcome.FirstDifferingStep, editedStep) << outcome.Difference;
    EXPECT_LE(*outcome.FirstDifferingStep, GameRecording::NextHashStep(editedStep, edited.HashEvery)) << outcome.Difference;
}

TEST(GameRecording, TapMovedElsewhereIsReportedAtItsStep)
{
    // A tap on the battlefield (a finger) and a tap on the interface (the bot's, made by code).
    GameRecording fingerMoved = BotGame();
    // Looks for the moment a finger comes down; a later phase would change a touch that is already
    // under way.
    const auto finger = std::find_if(fingerMoved.Inputs.begin(), fingerMoved.Inputs.end(), [](const auto& input) {
        return !input.State.Touches.empty() && input.State.Touches.front().Phase == engine::TouchPhase::Began;
    });
    ASSERT_NE(finger, fingerMoved.Inputs.end());
    finger->State.Touches.front().Position = {5.0f, 5.0f};
    ExpectDifferenceAt(fingerMoved, finger->Step);

    // Starts from a fresh copy, so that the moved finger cannot cause the difference looked for
    // here.
    GameRecording tapMoved = BotGame();
    const auto tap = std::find_if(tapMoved.Inputs.begin(), tapMoved.Inputs.end(),
                                  [](const auto& input) { return !input.Actions.empty(); });
    ASSERT_NE(tap, tapMoved.Inputs.end());
    tap->Actions.front().Position = {5.0f, 5.0f};
    ExpectDifferenceAt(tapMoved, tap->Step);
}

// A person's hand over whatever input the run has (the bot's taps, or none), as the window
// merges them: each frame, the script changes what the engine reads. Recorded when a recorder is given.
class ScriptedHand final : public SimulationObserver, private engine::InputSource {
public:
    using Script = std::function<void(const SimulationFrame& frame, long long frameNumber, engine::InputState& state)>;

    // The run ends after `frames` frames, or as it would.
    ScriptedHand(GameRecorder* recorder, Script script, long long frames = std::numeric_limits<long long>::max())
        : _recorder(recorder), _script(std::move(script)), _frames(frames)
    {
    }

    void Started(const SimulationFrame& frame, const SimulationOptions& options) override
    {
        _frame = &frame;
        engine::Input& input = frame.Engine.GetInput();
        _under = input.GetSource() != nullptr ? input.GetSource() : &_idle;
        input.SetSource(this);
        if (_recorder != nullptr) {
            _recorder->Started(frame, options);
        }
    }
    bool BeforeFrame(const SimulationFrame& frame) override { return frame.Engine.GetTime().FrameCount() < _frames; }
    void AfterFrame(engine::Engine& engine) override
    {
        if (_recorder != nullptr) {
            _recorder->AfterFrame(engine);
        }
    }
    void Ended(engine::Engine& engine) override
    {
        if (_recorder != nullptr) {
            _recorder->Ended(engine);
        }
        engine.GetInput().SetSource(nullptr);
    }

private:
    void ReadFrame(engine::InputState& state) override
    {
        _under->ReadFrame(state);
        _script(*_frame, _frame->Engine.GetTime().FrameCount(), state);
    }

    GameRecorder* _recorder;
    Script _script;
    long long _frames;
    const SimulationFrame* _frame = nullptr;
    engine::InputSource* _under = nullptr;
    engine::HeadlessInputSource _idle;
};

// Plays `options` with the hand's script over it, recorded.
GameRecording Recorded(SimulationOptions options, ScriptedHand::Script script,
                       long long frames = std::numeric_limits<long long>::max())
{
    GameRecorder recorder = NewRecorder();
    ScriptedHand hand(&recorder, std::move(script), frames);
    options.Observer = &hand;
    std::ostringstream events;
    EXPECT_TRUE(Simulation::Run(options, events).Result);
    return ThroughTheFile(recorder.Recording());
}

void Press(engine::InputState& state, engine::Key key)
{
    state.KeysPressed.set(static_cast<std::size_t>(key));
}

TEST(GameRecording, CameraKeysAndTheWheelReplayWhereTheyMovedTheCamera)
{
    // The wheel zooms in, then D pans right while the greedy bot taps the cells it sees.
    constexpr long long panFrames = 60;
    SimulationOptions options = BotRun(30.0);
    options.DesktopInput = true;
    const GameRecording recording = Recorded(options, [](const SimulationFrame&, long long frame, engine::InputState& state) {
        const auto pan = static_cast<std::size_t>(engine::Key::D);
        state.WheelDelta = frame == 1 ? 3.0f : 0.0f;
        state.KeysPressed.set(pan, frame == 2);
        state.KeysHeld.set(pan, frame >= 2 && frame < panFrames);
        state.KeysReleased.set(pan, frame == panFrames);
    });

    const GameReplay::Outcome outcome = GameReplay::Play(recording, Content);
    EXPECT_FALSE(outcome.FirstDifferingStep) << outcome.Difference;
    EXPECT_EQ(outcome.HashesChecked, recording.Hashes.size());

    // Without the keys and the wheel the bot's taps land on other cells.
    GameRecording cameraStill = recording;
    for (GameRecording::FrameInput& input : cameraStill.Inputs) {
        input.State.WheelDelta = 0.0f;
        input.State.KeysHeld.reset();
        input.State.KeysPressed.reset();
        input.State.KeysReleased.reset();
    }
    EXPECT_TRUE(GameReplay::Play(cameraStill, Content).FirstDifferingStep);
}

// A person opens the pause menu with the back key and, once it has faded in, taps Continue.
constexpr long long BackKeyFrame = 5;
constexpr long long TapFrame = 60;

SimulationOptions PersonPlays(std::string language)
{
    SimulationOptions options;
    options.LevelId = "Level_01_Alliance";
    options.ContentFolder = Content;
    options.PersonReadsCards = true;
    options.Language = std::move(language);
    return options;
}

engine::Rect ContinueButtonIn(const std::string& language)
{
    engine::Rect button;
    ScriptedHand hand(nullptr, [&button](const SimulationFrame& frame, long long frameNumber, engine::InputState& state) {
        if (frameNumber == BackKeyFrame) {
            Press(state, engine::Key::Escape);
        }
        // Laid out for the screen when the screen is read.
        std::vector<engine::UiInspectorEntry> screen;
        engine::UiInspector::Instance(frame.Engine).Snapshot(screen);
        button = frame.Presentation.PauseMenu().ContinueButton().GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    }, TapFrame);
    SimulationOptions options = PersonPlays(language);
    options.Observer = &hand;
    std::ostringstream events;
    EXPECT_TRUE(Simulation::Run(options, events).Result);
    return button;
}

TEST(GameRecording, TheInterfaceLanguageIsRecordedAndReplayed)
{
    // The captions size the menu's buttons: a point on the wider Continue, beside the narrower.
    const engine::Rect english = ContinueButtonIn("en");
    const engine::Rect russian = ContinueButtonIn("ru");
    ASSERT_GT(russian.width, english.width);
    const float left = russian.x < english.x ? (russian.x + english.x) / 2.0f
                                             : (russian.x + russian.width + english.x + english.width) / 2.0f;
    const engine::Vector2 edge {left, russian.y + russian.height / 2.0f};
    ASSERT_TRUE(russian.Contains(edge) && !english.Contains(edge));

    GameRecording recording = Recorded(PersonPlays("ru"), [edge](const SimulationFrame&, long long frame, engine::InputState& state) {
        if (frame == BackKeyFrame) {
            Press(state, engine::Key::Escape);
        } else if (frame == TapFrame || frame == TapFrame + 1) {
            state.Touches = {{1, edge, frame == TapFrame ? engine::TouchPhase::Began : engine::TouchPhase::Ended}};
        }
    }, 200);
    EXPECT_EQ(recording.Language, "ru");
    ASSERT_GT(recording.End.Step, TapFrame) << "Continue was not pressed";
    const GameReplay::Outcome outcome = GameReplay::Play(recording, Content);
    EXPECT_FALSE(outcome.FirstDifferingStep) << outcome.Difference << outcome.Refusal;

    recording.Language = "en";
    EXPECT_TRUE(GameReplay::Play(recording, Content).FirstDifferingStep);

    recording.Language = "xx";
    const GameReplay::Outcome unknown = GameReplay::Play(recording, Content);
    EXPECT_NE(unknown.Refusal.find("no language 'xx' (it has en, ru)"), std::string::npos) << unknown.Refusal;
    EXPECT_FALSE(unknown.FirstDifferingStep);
}

TEST(GameRecording, GamesRecordedInTheWindowReplayHeadlessToTheSameHashes)
{
    // Their taps close menus just inside the edges of buttons sized to their captions.
    const std::filesystem::path corpus = std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "fuzz" / "corpus" / "replay";
    std::string error;
    const std::uint64_t content = ContentDigest::Of(Content, error).value();
    for (const char* name : {"window-pause-ru.json", "window-two-towers.json"}) {
        std::ifstream stream(corpus / name);
        const std::string text {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        const std::optional<GameRecording> recording = GameRecording::FromJson(text, error);
        ASSERT_TRUE(recording) << name << ": " << error;
        if (recording->Content != content) {
            GTEST_SKIP() << name << " was recorded with other content: record it again with scripts/record-window-games.py";
        }
        const GameReplay::Outcome outcome = GameReplay::Play(*recording, Content);
        EXPECT_EQ(outcome.Refusal, "") << name;
        EXPECT_FALSE(outcome.FirstDifferingStep) << name << ": " << outcome.Difference;
        EXPECT_EQ(outcome.HashesChecked, recording->Hashes.size()) << name;
        EXPECT_EQ(outcome.EndHash, recording->End.Hash) << name;
    }
}

TEST(GameRecording, OtherContentIsRefused)
{
    GameRecording other = BotGame();
    // Flipping the lowest bit always gives another digest: 6 becomes 7, and 7 becomes 6.
    other.Content ^= 1;
    const GameReplay::Outcome outcome = GameReplay::Play(other, Content);
    EXPECT_NE(outcome.Refusal.find("other content"), std::string::npos) << outcome.Refusal;
    // Refused content is not a difference in play, so there is no step to report.
    EXPECT_FALSE(outcome.FirstDifferingStep);
}

TEST(GameRecording, EveryFieldOfTheInputSurvivesTheFile)
{
    GameRecording recording;
    recording.Level = "Level_01_Alliance";
    recording.Language = "ru";
    recording.EndFrame = 10;
    recording.End = {10, 0x0123456789abcdefULL};
    engine::InputState first;
    first.Screen = recording.Screen;
    first.Touches = {{3, {10.5f, 20.25f}, engine::TouchPhase::Began}, {4, {1.0f, 2.0f}, engine::TouchPhase::Began}};
    first.MousePosition = {0.1f, 0.2f};
    first.MouseHeld.set(0);
    first.MousePressed.set(0);
    first.KeysHeld.set(static_cast<std::size_t>(engine::Key::Space));
    first.KeysPressed.set(static_cast<std::size_t>(engine::Key::Space));
    first.WheelDelta = -1.5f;
    engine::InputState second = GameRecording::Quiet(first);
    second.Touches[0].Phase = engine::TouchPhase::Ended;
    second.KeysHeld.reset();
    second.KeysReleased.set(static_cast<std::size_t>(engine::Key::Space));
    second.Screen = engine::ScreenMetrics {2400, 1080, {80.0f, 0.0f, 2240.0f, 1080.0f}};
    recording.Inputs = {{2, 2, {{GameRecording::Action::Kind::Speed, {}}}, first},
                        {5, 4, {{GameRecording::Action::Kind::Tap, {7.5f, 8.5f}}}, second}};
    recording.Hashes = {{5, 42}};

    std::string error;
    const std::optional<GameRecording> read = GameRecording::FromJson(recording.ToJson(), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Inputs.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        EXPECT_TRUE(GameRecording::Same(read->Inputs[index].State, recording.Inputs[index].State)) << index;
        EXPECT_EQ(read->Inputs[index].Frame, recording.Inputs[index].Frame);
        EXPECT_EQ(read->Inputs[index].Actions.front().What, recording.Inputs[index].Actions.front().What);
    }
    EXPECT_EQ(read->Inputs[1].Actions.front().Position, (engine::Vector2 {7.5f, 8.5f}));
    EXPECT_EQ(read->Hashes, recording.Hashes);
    EXPECT_EQ(read->End, recording.End);
    EXPECT_EQ(read->Language, "ru");
}

TEST(GameRecording, BadFilesAreRefusedWithTheReason)
{
    const std::string good = BotGame().ToJson();
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string Text;
        std::string Reason;
    } cases[] = {
        // The first format had no language: a tap recorded in another one may land elsewhere.
        {replaced("\"format\": 2", "\"format\": 1"), "format 1"},
        {replaced("\"format\": 2", "\"format\": 3"), "format 3"},
        {replaced("\"language\"", "\"languages\""), "language is missing"},
        {replaced("\"language\": \"en\"", "\"language\": \"\""), "language must name"},
        {"not json", "not JSON"},
        {std::string(100, '[') + std::string(100, ']'), "deeper than 64"},
        {"[]", "JSON object"},
        {replaced("\"level\"", "\"levels\""), "level is missing"},
        {replaced("\"mode\": \"Normal\"", "\"mode\": \"Sideways\""), "unknown mode"},
        {replaced("\"phase\":\"Began\"", "\"phase\":\"Hover\""), "touch phase"},
        {replaced("\"frame\":", "\"frame\":-"), "frame"},
        {replaced("\"hashEvery\": 50", "\"hashEvery\": 0"), "hashEvery"},
        {replaced("\"width\":1920", "\"width\":1e30"), "width"},
        {replaced("\"x\":", "\"x\":1e30,\"y0\":"), "x"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(GameRecording::FromJson(text, error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << "expected '" << reason << "' in: " << error;
    }
}

} // namespace
} // namespace gridhold
