#pragma once

#include "game/sim/SimulationResult.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

class GameplayPresentation;
class Scenario;
struct SimulationOptions;

struct SimulationOutcome {
    // Absent when the run could not start; Error says why.
    std::optional<SimulationResult> Result;
    std::string Error;
};

// Plays one level headless, as fast as the processor allows: the game's configuration is loaded
// and checked, the level and the shared level scene are built with a headless presentation, and
// frames of fixed length run until the level ends or the time limit passes. Progress starts
// fresh in a temporary folder unless a data folder is given. The same options give the same run
// and the same state hash.
class Simulation {
public:
    static bool IsKnownBot(std::string_view bot);
    // For messages: the bots a run may use.
    static std::string KnownBots();

    // With options.Events, one JSON line per game event is written to `events` as it happens.
    static SimulationOutcome Run(const SimulationOptions& options, std::ostream& events);

    // Makes the engine's services that live across scenes (sounds, interface events, the input
    // router) in a fixed order before a level loads: the full state hash walks them in creation
    // order, so the window, every run and its replay must make them alike, whichever part of
    // the level would ask for one first.
    static void MakeServices(engine::Engine& engine);

    // How the level ended, as the menu it shows tells ("Victory", "Defeat", "MissionFailed");
    // nothing while it is still played.
    static std::optional<std::string> Ending(const GameplayPresentation& presentation);

    // The wave being played or last played, from 1 (0 before the first has begun).
    static int WaveNumber(const Scenario& scenario);

    // Game seconds of that many fixed steps, to the millisecond (sums of 0.02 drift in the last
    // digits, which would only clutter the output).
    static double StepsToSeconds(long long steps);
};

} // namespace gridhold
