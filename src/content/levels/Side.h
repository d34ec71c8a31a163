#pragma once

#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class Ability;
class Booster;
class Enemy;
class EnemySet;
class Unit;

// One fighting side of a campaign: the towers, abilities and boosters of the player when it is
// the campaign's target side, and the enemies it fights. Id is the name of its file.
class Side {
public:
    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::vector<const Unit*>& AttackUnits() const { return _attackUnits; }
    const std::vector<const Unit*>& DefenseUnits() const { return _defenseUnits; }
    const std::vector<const Ability*>& SpecialUnits() const { return _specialUnits; }
    const std::vector<const EnemySet*>& EnemySets() const { return _enemySets; }
    const std::vector<const Booster*>& Boosters() const { return _boosters; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }

    // The enemies of every set, set after set, duplicates kept.
    std::vector<const Enemy*> GetEnemies() const;

    std::string LocalizedName(const engine::Localization& localization) const;
    std::string LocalizedDescription(const engine::Localization& localization) const;

private:
    friend class SideLoader;

    std::string _id;
    std::string _icon;
    std::vector<const Unit*> _attackUnits;
    std::vector<const Unit*> _defenseUnits;
    std::vector<const Ability*> _specialUnits;
    std::vector<const EnemySet*> _enemySets;
    std::vector<const Booster*> _boosters;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
};

} // namespace gridhold
