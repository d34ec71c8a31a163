/*
 * Shares out the runs through one atomic index: each worker takes the next number, plays that run
 * and stores the outcome in the slot of the same number. No two threads write the same slot, so no
 * lock is needed.
 */
#include "game/sim/BalancePool.h"

#include "game/sim/SimulationOptions.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <sstream>
#include <thread>

namespace gridhold {
namespace {

SimulationOutcome PlayOne(const SimulationOptions& run)
{
    // A throwing run would end the whole process from its thread; it becomes that run's error.
    try {
        std::ostringstream events;
        return Simulation::Run(run, events);
    } catch (const std::exception& error) {
        return {std::nullopt, std::string("the run stopped: ") + error.what()};
    }
}

} // namespace

std::vector<SimulationOutcome> BalancePool::Play(const std::vector<SimulationOptions>& runs, int jobs)
{
    // Sized in full before the threads start, because growing it later would move slots being
    // written.
    std::vector<SimulationOutcome> outcomes(runs.size());
    std::atomic<std::size_t> next {0};
    auto work = [&runs, &outcomes, &next] {
        for (std::size_t run = next++; run < runs.size(); run = next++) {
            outcomes[run] = PlayOne(runs[run]);
        }
    };
    // Asking for 8 jobs with 3 runs starts 3 threads, 0 jobs starts one, and no runs start none.
    const std::size_t threadCount = std::min(static_cast<std::size_t>(std::max(jobs, 1)), runs.size());
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (std::size_t thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back(work);
    }
    for (std::jthread& thread : threads) {
        thread.join();
    }
    return outcomes;
}

} // namespace gridhold
