#pragma once

namespace gridhold {

// Best stars of a level per difficulty, where a win on a harder difficulty also counts for the
// easier ones.
struct LevelScore {
    int EasyScore = 0;
    int MediumScore = 0;
    int HardScore = 0;

    bool operator==(const LevelScore&) const = default;
};

} // namespace gridhold
