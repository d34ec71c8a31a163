#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gridhold {

// Copies `from` into `to`, growing `to` by at least half again when it must grow, so that storage
// reused every step stops reallocating after a few new largest sizes.
template <typename T>
void AssignWithRoom(std::vector<T>& to, const std::vector<T>& from)
{
    if (from.size() > to.capacity()) {
        to.reserve(std::max(from.size(), to.capacity() + to.capacity() / 2));
    }
    to.assign(from.begin(), from.end());
}

// The enemies inside a tower's range or touching a piercing bullet at the last pass, in no
// particular order. An entry names the enemy's slot and its join number; an enemy that
// has left the registry since is recognised by its slot holding another number (or none), so a
// death never has to visit the sets it is in.
class ReachSet {
public:
    struct Entry {
        std::uint64_t JoinOrder = 0;
        std::uint32_t Slot = 0;
    };

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    void Assign(const std::vector<Entry>& entries) { AssignWithRoom(_entries, entries); }

private:
    std::vector<Entry> _entries;
};

} // namespace gridhold
