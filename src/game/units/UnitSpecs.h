#pragma once

#include <cstddef>

namespace gridhold {

class IUpgradeStates;

// The statistics a unit prepares from the bought research before a level; towers and menus read
// only these. Without upgrade states nothing counts as bought.
class UnitSpecs {
public:
    UnitSpecs() = default;
    UnitSpecs(const UnitSpecs&) = delete;
    UnitSpecs& operator=(const UnitSpecs&) = delete;
    virtual ~UnitSpecs() = default;

    virtual void PrepareSpecs(const IUpgradeStates* upgradeStates) = 0;
    bool IsPrepared() const { return _prepared; }
    // Money to build the unit's first level; 0 until prepared.
    virtual int BuildPrice() const = 0;
    // Reach of a level in map units before tile and radar bonuses; 0 for a level it lacks.
    virtual float LevelRange(std::size_t level) const = 0;

protected:
    void MarkPrepared() { _prepared = true; }

private:
    bool _prepared = false;
};

} // namespace gridhold
