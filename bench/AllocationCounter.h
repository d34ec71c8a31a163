#pragma once

#include <cstdint>

namespace gridhold::bench {

// Counts every heap allocation of the process: the benchmark executable replaces the global
// operator new so that a step's allocations can be read off as a difference.
class AllocationCounter {
public:
    static std::uint64_t Count();

    // Runs `steps(window)` until a whole window of steps allocates nothing, or `most` steps have
    // run: a battle is warm once every list, set and event it reuses has reached its size.
    template <typename Steps>
    static void WarmUp(Steps steps, int window, int most)
    {
        for (int run = 0; run < most; run += window) {
            const std::uint64_t before = Count();
            steps(window);
            if (Count() == before) {
                return;
            }
        }
    }
};

} // namespace gridhold::bench
