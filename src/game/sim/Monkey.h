#pragma once

#include "game/sim/SimulationOptions.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace gridhold {

struct MonkeyOptions {
    // The level, mode, difficulty and content every round plays; its seed and observer are the monkey's.
    SimulationOptions Level;
    std::uint64_t Seed = 1;
    // Real time to play, over as many rounds of the level as fit.
    std::chrono::duration<double> Duration {60.0};
    // Stops after this many steps when positive, to replay a failure up to its step.
    long long MaxSteps = 0;
};

struct MonkeyReport {
    // Why the level could not be played at all (its content, the data folder); empty otherwise.
    std::string Error;
    // Empty when nothing broke; else what broke, with the seed, round and step to replay it.
    std::string Failure;
    long long Steps = 0;
    int Rounds = 0;
    int Victories = 0;
    int Defeats = 0;
    // Rounds the monkey left through a restart, the menus or the next level.
    int Left = 0;
};

// A player that taps anything a finger could reach, at random but from a seed: the interface's
// buttons and the battlefield's cells as the inspector lists them, and any point of the screen,
// with presses of a few frames. So it changes the speed, pauses and resumes, opens the clouds and
// the menus, restarts and leaves. The level starts again whenever it ends or is left. Every step
// the level's invariants are checked (MonkeyInvariants); the first broken one ends the run.
class Monkey {
public:
    // Frames the monkey may spend in a level's end menus before it starts the level again.
    static constexpr long long StepsInEndMenus = 300;
    // A step (one frame) running longer than this is a hang: the process aborts with the seed,
    // round and step on stderr.
    static constexpr std::chrono::seconds LongestStep {60};

    static MonkeyReport Play(const MonkeyOptions& options);
};

} // namespace gridhold
