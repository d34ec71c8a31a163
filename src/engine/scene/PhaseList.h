#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold::engine {

class Component;

// The components of one phase of the frame loop (fixed step, update, late update), kept in the
// scene's registration order. A walk tolerates components joining and leaving while it runs:
// after any change it finds its place again by registration index, so nothing is skipped or
// visited twice.
class PhaseList {
public:
    void Add(Component& component);
    void Remove(const Component& component);

    // Visits, in registration order, the listed components registered before `registered`.
    template <typename Visit>
    void Walk(std::size_t registered, Visit visit)
    {
        std::size_t position = 0;
        std::size_t nextIndex = 0;
        std::uint64_t seen = _changes;
        while (true) {
            if (seen != _changes) {
                position = FirstAtOrAfter(nextIndex);
                seen = _changes;
            }
            if (position == _entries.size()) {
                return;
            }
            Component& component = *_entries[position];
            const std::size_t index = SceneIndexOf(component);
            if (index >= registered) {
                return;
            }
            nextIndex = index + 1;
            ++position;
            visit(component);
        }
    }

private:
    static std::size_t SceneIndexOf(const Component& component);
    std::size_t FirstAtOrAfter(std::size_t sceneIndex) const;

    std::vector<Component*> _entries;
    std::uint64_t _changes = 0;
};

} // namespace gridhold::engine
