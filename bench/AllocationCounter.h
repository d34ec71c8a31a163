#pragma once

#include <cstdint>

namespace gridhold::bench {

// Counts every heap allocation of the process: the benchmark executable replaces the global
// operator new so that a step's allocations can be read off as a difference.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

} // namespace gridhold::bench
