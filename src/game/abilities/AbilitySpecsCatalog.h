#pragma once

#include "game/abilities/AirStrikeSpecs.h"
#include "game/abilities/BombSpecs.h"
#include "game/abilities/EMPBombSpecs.h"
#include "game/abilities/TeleportSpecs.h"

#include <unordered_map>
#include <variant>
#include <vector>

namespace gridhold {

class Ability;
class AirStrike;
class Bomb;
class EMPBomb;
class IUpgradeStates;
class Teleport;

// The prepared specifications of the abilities for one level, which the level's units pool owns.
// The pool prepares the side's abilities when the level starts; the ability objects copy what
// they use when the pool creates them.
class AbilitySpecsCatalog {
public:
    AbilitySpecsCatalog() = default;
    AbilitySpecsCatalog(const AbilitySpecsCatalog&) = delete;
    AbilitySpecsCatalog& operator=(const AbilitySpecsCatalog&) = delete;

    // The research the specifications are prepared from: the current campaign's. Without it
    // nothing counts as bought.
    void SetUpgradeStates(const IUpgradeStates* upgradeStates) { _upgradeStates = upgradeStates; }

    // Rebuilds the ability's specifications: its base values, then every bought upgrade in list
    // order, each modifier applied to the value the previous ones left.
    void PrepareSpecs(const Ability& ability);
    // A level's start: every ability of the player's side, from the campaign's research.
    void PrepareSpecs(const std::vector<const Ability*>& abilities, const IUpgradeStates* upgradeStates);

    // An ability that was never prepared is prepared on the spot, with an error in the log.
    const AirStrikeSpecs& CachedSpecs(const AirStrike& ability);
    const BombSpecs& CachedSpecs(const Bomb& ability);
    const EMPBombSpecs& CachedSpecs(const EMPBomb& ability);
    const TeleportSpecs& CachedSpecs(const Teleport& ability);

private:
    using Specs = std::variant<AirStrikeSpecs, BombSpecs, EMPBombSpecs, TeleportSpecs>;

    template <typename TSpecs, typename TAbility>
    TSpecs Prepare(const TAbility& ability) const;
    template <typename TSpecs, typename TAbility>
    const TSpecs& SpecsOf(const TAbility& ability);

    const IUpgradeStates* _upgradeStates = nullptr;
    std::unordered_map<const Ability*, Specs> _specs;
};

} // namespace gridhold
