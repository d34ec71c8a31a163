#pragma once

namespace gridhold {

class TemplateLibrary;
class Unit;

// The object templates of a tower unit, built from its unit file: the tower with one child per
// level (its turning body and what it fires with: barrels, beams or arcs) and the projectiles it
// fires. Laser and Tesla levels get one beam per target their prepared statistics allow.
class TowerTemplates {
public:
    // Adds the tower's template and its projectiles' under their ids; a template the library
    // already has is kept.
    static void Register(TemplateLibrary& library, const Unit& unit);
};

} // namespace gridhold
