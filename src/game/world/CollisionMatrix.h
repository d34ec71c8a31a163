#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold {

// One flag per enemy of the registry's matching enemy list, in the same order: whether that enemy
// was inside the owner's reach (a tower's range, a penetrating bullet's radius) at the last pass.
// The registry keeps it aligned with its list and updates it in place, so a step allocates
// nothing once the storage has room for the largest enemy list.
class CollisionMatrix {
public:
    // Room for this many enemies before the flags first reallocate.
    static constexpr std::size_t InitialCapacity = 100;

    CollisionMatrix() { _flags.reserve(InitialCapacity); }

    std::size_t Size() const { return _flags.size(); }
    bool IsInside(std::size_t index) const { return _flags[index] != 0; }
    void SetInside(std::size_t index, bool inside) { _flags[index] = inside ? 1 : 0; }

    // One false flag per enemy of a list of `enemyCount`; `capacity` is the room the list itself
    // has, so that enemies appended later fit without reallocating.
    void UpdateCollisionList(std::size_t enemyCount, std::size_t capacity);
    void AddEnemyCollisionItem() { _flags.push_back(0); }
    void RemoveEnemyCollisionItem(std::size_t index);

private:
    std::vector<std::uint8_t> _flags;
};

} // namespace gridhold
