#pragma once

#include "frontend/SpriteDrawing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::frontend {

// The built-in drawing of every sprite the game names: ground cells, scenery and its ruins, the
// base, towers by kind and level with their turrets, enemies by kind with their dead looks,
// tracks, rotors and shadows, projectiles, markers, bars and particles. Names follow a few
// patterns ("tower_laser_2_turret", "enemy_tank_dead"), so a new level or variant finds its
// family's drawing without code.
class ProceduralArt {
public:
    // Names are matched in lower case with words joined by '_'; a template id in PascalCase
    // ("EnemyTank") finds the drawing of its words ("enemy_tank").
    static std::optional<SpriteDrawing> Find(std::string_view name);
    static std::string Normalize(std::string_view name);
    // One name of every drawing, for listings and tests.
    static std::vector<std::string> Names();
};

} // namespace gridhold::frontend
