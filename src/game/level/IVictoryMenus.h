#pragma once

#include "game/ui/ModeVictoryFigures.h"
#include "game/ui/NormalVictoryFigures.h"

namespace gridhold {

// The level's victory menus, one per level mode, as the rewards see them: they only present the
// figures, which are paid before a menu opens.
class IVictoryMenus {
public:
    virtual void ShowNormalVictory(const NormalVictoryFigures& figures) = 0;
    virtual void ShowHeroicVictory(const ModeVictoryFigures& figures) = 0;
    virtual void ShowIronVictory(const ModeVictoryFigures& figures) = 0;

protected:
    ~IVictoryMenus() = default;
};

} // namespace gridhold
