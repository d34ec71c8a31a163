/*
 * Settings that expose a read-only list of sides, filled in by SettingsLoader.
 */
#pragma once

#include "content/levels/GameSettingsBase.h"

#include <vector>

namespace gridhold {

class Side;

class UnitSettings final : public GameSettingsBase {
public:
    const std::vector<const Side*>& Sides() const { return _sides; }


private:
    friend class SettingsLoader;

    // Plain pointers; this class does not delete the sides.
    std::vector<const Side*> _sides;
};

} // namespace gridhold
