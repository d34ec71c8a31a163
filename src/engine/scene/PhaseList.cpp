/*
 * Keeps component pointers sorted by scene index, so that adding and removing both find their
 * place by binary search, and counts each edit so that a running Walk knows to look up its
 * position again.
 */
#include "engine/scene/PhaseList.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace gridhold::engine {

std::size_t PhaseList::SceneIndexOf(const Component& component)
{
    return component._sceneIndex;
}

std::size_t PhaseList::FirstAtOrAfter(std::size_t sceneIndex) const
{
    const auto found = std::lower_bound(_entries.begin(), _entries.end(), sceneIndex,
                                        [](const Component* entry, std::size_t index) { return SceneIndexOf(*entry) < index; });
    return static_cast<std::size_t>(found - _entries.begin());
}

void PhaseList::Add(Component& component)
{
    const std::size_t position = FirstAtOrAfter(SceneIndexOf(component));
    _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(position), &component);
    ++_changes;
}

void PhaseList::Remove(const Component& component)
{
    const std::size_t position = FirstAtOrAfter(SceneIndexOf(component));
    // For an unlisted component the search lands on another entry or the end; nothing changes
    // then, not even the counter.
    if (position < _entries.size() && _entries[position] == &component) {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        ++_changes;
    }
}

} // namespace gridhold::engine
