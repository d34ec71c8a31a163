#pragma once

#include <cstdint>
#include <vector>

namespace gridhold {

// The enemies inside a tower's range or touching a piercing bullet at the last pass, in the order
// they joined the registry. An entry names the enemy's slot and its join number; an enemy that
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
    void Assign(const std::vector<Entry>& entries) { _entries.assign(entries.begin(), entries.end()); }

private:
    std::vector<Entry> _entries;
};

} // namespace gridhold
