#include "game/sim/Monkey.h"

#include "engine/input/HeadlessInputSource.h"
#include "engine/input/InputCodes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInspector.h"
#include "game/input/GameplayCamera.h"
#include "game/map/Map.h"
#include "game/map/TileController.h"
#include "game/shell/HeadlessSceneLoader.h"
#include "game/sim/MonkeyInvariants.h"
#include "game/sim/SimulationObserver.h"
#include "game/sim/Simulation.h"
#include "game/ui/GameplayPresentation.h"
#include "game/ui/LevelMenus.h"
#include "game/world/LevelWorld.h"

#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <stop_token>
#include <thread>
#include <sstream>
#include <string_view>

namespace gridhold {
namespace {

constexpr int FingerId = 1;

// One round of the level: the monkey's finger on the level's input, its checks, and why it ended.
class Round final : public SimulationObserver {
public:
    // Playing doubles as the sign of a run that stopped by itself: Play sees it after the
    // simulation returns without Step ever having asked for an end.
    enum class End { Playing, Ended, Left, Stopped, Broken };

    // Three rounds in four are meant to be played out. The roll already uses the shared generator,
    // which works because _random is declared, and so initialized, before _playsOut.
    Round(const MonkeyOptions& options, std::mt19937_64& random, std::atomic<long long>& steps,
          std::chrono::steady_clock::time_point deadline)
        : _options(options), _random(random), _steps(steps), _deadline(deadline), _playsOut(Roll(0, 3) != 0)
    {
    }

    // The end menus are pressed too: the round decides when it is over.
    bool PlaysPastTheEnd() const override { return true; }

    // False once the round is over, with the reason in GetEnd().
    bool BeforeFrame(const SimulationFrame& frame) override
    {
        if (_steps == _firstStep) {
            frame.Engine.GetInput().SetSource(&_input);
        }
        ++_steps;
        engine::UiInspector::Instance(frame.Engine).Snapshot(_screen);
        _broken = _invariants.Check(frame, _screen);
        _gameSeconds = frame.Engine.GetTime().GameTime();
        if (!_broken.empty()) {
            _end = End::Broken;
        } else if (!frame.SceneRequests.Requests().empty()) {
            _end = End::Left;
        } else if ((_options.MaxSteps > 0 && _steps >= _options.MaxSteps) || std::chrono::steady_clock::now() >= _deadline) {
            _end = End::Stopped;
        } else if ((_ending = Simulation::Ending(frame.Presentation)) && ++_stepsEnded > Monkey::StepsInEndMenus) {
            _end = End::Ended;
        }
        if (_end != End::Playing) {
            return false;
        }
        Act(frame);
        return true;
    }

    End GetEnd() const { return _end; }
    const std::string& Broken() const { return _broken; }
    double GameSeconds() const { return _gameSeconds; }
    // How the level ended, once it has.
    const std::optional<std::string>& Ending() const { return _ending; }

private:
    // Both bounds are included, so Roll(0, 99) < 2 is true in 2 cases out of 100.
    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    // Somewhere inside the rect, away from its rim.
    engine::Vector2 PointIn(const engine::Rect& rect)
    {
        // Keeps to the middle 60 percent of each side: a rect from x = 100 with width 50 gives an
        // x between 110 and 140. The braces below fix the order of the two draws, x before y, so a
        // seed repeats the same points.
        std::uniform_real_distribution<float> share(0.2f, 0.8f);
        return {rect.x + rect.width * share(_random), rect.y + rect.height * share(_random)};
    }

    template <typename Keep>
    const engine::UiInspectorEntry* PickEntry(Keep keep)
    {
        // The pointers lead into _screen and hold only until the next snapshot refills it.
        std::vector<const engine::UiInspectorEntry*> choices;
        for (const engine::UiInspectorEntry& entry : _screen) {
            if (entry.Interactable && keep(entry)) {
                choices.push_back(&entry);
            }
        }
        return choices.empty() ? nullptr : choices[static_cast<std::size_t>(Roll(0, static_cast<int>(choices.size()) - 1))];
    }

    // Where the next press lands: mostly the interface's buttons and the battlefield's cells, now
    // and then any cell or any point of the screen. A round meant to be played out answers the
    // pause menu with Continue: its Restart and Exit would end nearly every round early.
    engine::Vector2 ChooseTarget(const SimulationFrame& frame)
    {
        const PauseMenuScreen& pause = frame.Presentation.PauseMenu();
        if (_playsOut && pause.IsShown()) {
            return PointIn(pause.ContinueButton().GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect());
        }
        const int choice = Roll(0, 99);
        const bool onInterface = choice < 45;
        if (choice < 75) {
            if (const engine::UiInspectorEntry* entry = PickEntry([onInterface](const engine::UiInspectorEntry& candidate) {
                    return MonkeyInvariants::IsOnBattlefield(candidate) != onInterface;
                })) {
                return PointIn(entry->ScreenRect);
            }
        }
        const std::vector<TileController*>& tiles = frame.Battlefield.GetAllTiles();
        const GameplayCamera* camera = frame.World.Camera();
        if (choice < 90 && !tiles.empty() && camera != nullptr && camera->GetTargetCamera() != nullptr) {
            const TileController& tile = *tiles[static_cast<std::size_t>(Roll(0, static_cast<int>(tiles.size()) - 1))];
            return camera->GetTargetCamera()->WorldToScreenPoint(tile.Position());
        }
        const engine::ScreenMetrics& screen = _input.GetScreen();
        return PointIn({0.0f, 0.0f, static_cast<float>(screen.Width), static_cast<float>(screen.Height)});
    }

    // Does one thing per step: count down a press, wait, or start something new. A press with a
    // hold of 2 goes down in one step and lifts two steps later. Returning after the lift keeps a
    // release and the next press out of the same step.
    void Act(const SimulationFrame& frame)
    {
        if (_holdFrames > 0) {
            if (--_holdFrames == 0) {
                _input.TouchUp(FingerId);
                _idleFrames = Roll(0, 12);
            }
            return;
        }
        if (_idleFrames > 0) {
            --_idleFrames;
            return;
        }
        if (Roll(0, 99) < 2) {
            // The back key: the pause menu or the way out of a menu.
            _input.KeyDown(engine::Key::Escape);
            _input.KeyUp(engine::Key::Escape);
            _idleFrames = Roll(0, 12);
            return;
        }
        _input.TouchDown(FingerId, ChooseTarget(frame));
        _holdFrames = Roll(1, 4);
    }

    const MonkeyOptions& _options;
    std::mt19937_64& _random;
    std::atomic<long long>& _steps;
    // Read when the round is built, and declared after _steps because it is initialized from it.
    const long long _firstStep = _steps;
    std::chrono::steady_clock::time_point _deadline;
    engine::HeadlessInputSource _input;
    MonkeyInvariants _invariants;
    std::vector<engine::UiInspectorEntry> _screen;
    int _holdFrames = 0;
    int _idleFrames = 0;
    long long _stepsEnded = 0;
    double _gameSeconds = 0.0;
    std::string _broken;
    std::optional<std::string> _ending;
    End _end = End::Playing;
    const bool _playsOut;
};

// A step that never ends cannot report itself: this thread watches the steps go by and ends the
// process with the seed, round and step when one has lasted too long.
class HangWatch {
public:
    // The thread keeps references to both counters, so they have to outlive this object. Play
    // declares them first, which means they are destroyed after it.
    HangWatch(std::uint64_t seed, const std::atomic<long long>& steps, const std::atomic<int>& rounds)
        : _thread([seed, &steps, &rounds](const std::stop_token& stop) { Watch(stop, seed, steps, rounds); })
    {
    }

private:
    static void Watch(const std::stop_token& stop, std::uint64_t seed, const std::atomic<long long>& steps,
                      const std::atomic<int>& rounds)
    {
        long long seen = steps;
        auto since = std::chrono::steady_clock::now();
        // Guards no shared data; the condition variable merely needs a lock to wait on. The
        // counters are atomic and read without it.
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // Wakes once a second to compare, and at once when a stop is requested, so the end of play
        // is not held up. A hang is noticed up to about a second after the limit has passed.
        while (!wake.wait_for(lock, stop, std::chrono::seconds(1), [&stop] { return stop.stop_requested(); })) {
            const auto now = std::chrono::steady_clock::now();
            // Time between two steps counts as well, including the gap in which one round is torn
            // down and the next level is set up.
            if (steps != seen) {
                seen = steps;
                since = now;
            } else if (now - since > Monkey::LongestStep) {
                fmt::print(stderr, "monkey: hang at seed {}, round {}, step {}: one step has run for over {} s\n", seed,
                           rounds.load(), seen + 1, Monkey::LongestStep.count());
                // The stuck thread cannot be asked to return, so the whole process ends here
                // without running destructors.
                std::abort();
            }
        }
    }

    // Its destructor requests the stop and joins, so the watch needs no shutdown call on any of
    // Play's return paths.
    std::jthread _thread;
};

} // namespace

MonkeyReport Monkey::Play(const MonkeyOptions& options)
{
    MonkeyReport report;
    std::mt19937_64 random(options.Seed);
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(options.Duration);
    std::atomic<long long> steps {0};
    std::atomic<int> rounds {0};
    const HangWatch watch(options.Seed, steps, rounds);
    while (true) {
        report.Rounds = ++rounds;
        Round round(options, random, steps, deadline);
        SimulationOptions level = options.Level;
        level.Seed = options.Seed + static_cast<std::uint64_t>(report.Rounds);
        level.Observer = &round;
        std::ostringstream unusedEvents;
        const SimulationOutcome outcome = Simulation::Run(level, unusedEvents);
        report.Steps = steps;
        if (!outcome.Result) {
            report.Error = outcome.Error;
            return report;
        }
        const auto failure = [&](std::string_view what) {
            report.Failure = fmt::format("seed {}, round {}, step {} (game second {:.2f}): {}", options.Seed,
                                         report.Rounds, report.Steps, round.GameSeconds(), what);
        };
        switch (round.GetEnd()) {
        case Round::End::Broken:
            failure(round.Broken());
            return report;
        case Round::End::Stopped:
            return report;
        case Round::End::Left:
        case Round::End::Ended:
            // A round left from its end menu counts as the end it had.
            if (!round.Ending()) {
                ++report.Left;
            } else {
                ++(*round.Ending() == "Victory" ? report.Victories : report.Defeats);
            }
            break;
        case Round::End::Playing:
            failure(fmt::format("the level did not reach an end within {:.0f} game seconds", outcome.Result->SimSeconds));
            return report;
        }
    }
}

} // namespace gridhold
