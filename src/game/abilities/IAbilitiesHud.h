#pragma once

namespace gridhold {

class Ability;
class AbilityTimer;
class Booster;
class IAbilityButton;
class IBoosterButton;
class IBoostersPanel;

// The part of the level's heads-up display that holds the ability and booster buttons; the
// abilities and boosters managers add theirs when the level starts.
class IAbilitiesHud {
public:
    virtual IAbilityButton& AddAbility(const Ability& ability, AbilityTimer& abilityTimer) = 0;
    // A booster button shows the stock it is given and is locked while that is 0.
    virtual IBoosterButton& AddBooster(const Booster& booster, int count) = 0;
    virtual IBoostersPanel& GetBoostersPanel() = 0;

protected:
    ~IAbilitiesHud() = default;
};

} // namespace gridhold
