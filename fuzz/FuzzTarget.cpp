/*
 * Prints why a check failed and aborts, so the run ends as a crash.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace gridhold::fuzz {

void Fail(std::string_view reason)
{
    // A string_view may lack a closing null, so its length is passed along.
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::abort();
}

} // namespace gridhold::fuzz
