#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold {

// Storage reused every step that must grow takes room for twice as many, so it stops
// reallocating after a new largest size or two.
template <typename T>
void ReserveWithRoom(std::vector<T>& storage, std::size_t size)
{
    if (size > storage.capacity()) {
        storage.reserve(2 * size);
    }
}

template <typename T>
void AssignWithRoom(std::vector<T>& to, const std::vector<T>& from)
{
    ReserveWithRoom(to, from.size());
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
    std::size_t Capacity() const { return _entries.capacity(); }
    void Reserve(std::size_t entries) { _entries.reserve(entries); }
    void Assign(const std::vector<Entry>& entries) { AssignWithRoom(_entries, entries); }

private:
    std::vector<Entry> _entries;
};

} // namespace gridhold
