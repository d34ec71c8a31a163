#pragma once

#include "game/sim/Simulation.h"

#include <vector>

namespace gridhold {

struct SimulationOptions;

// Plays headless runs on a few threads at once. Every run builds its own content, engine and
// services, so the runs share nothing and each ends as it would alone; the outcomes come back
// in the order of the runs, whatever the threads' timing.
class BalancePool {
public:
    // `jobs` threads at most (at least one), and never more than there are runs.
    static std::vector<SimulationOutcome> Play(const std::vector<SimulationOptions>& runs, int jobs);
};

} // namespace gridhold
