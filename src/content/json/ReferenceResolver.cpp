/*
 * Runs each collected lookup once, in the order collected, and turns those that fail into
 * problems.
 */
#include "content/json/ReferenceResolver.h"

namespace gridhold {

void ReferenceResolver::Resolve(std::vector<ContentProblem>& problems)
{
    for (const PendingReference& reference : _pending) {
        if (!reference.Resolve()) {
            problems.push_back({reference.File, reference.Pointer,
                                "expected the id of " + reference.Description + ", found \"" + reference.Id + "\""});
        }
    }
    // The lookups refer to slots and collections elsewhere, so none is kept for a later call.
    _pending.clear();
}

} // namespace gridhold
