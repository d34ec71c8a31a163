#pragma once

#include "content/research/ResearchItem.h"

#include <string>
#include <string_view>

namespace gridhold {

// Configuration of one ability kind (air strike, bomb, EMP bomb, teleport).
class Ability : public ResearchItem {
public:
    const std::string& SelectActionId() const { return _selectActionId; }
    // Action id routed when the ability is applied to a tile: the apply action id, "_", tile id.
    std::string GetApplyActionId(std::string_view tileId) const;
    const std::string& Icon() const { return _icon; }
    const std::string& TreeIcon() const override { return _icon; }
    const std::string& TreeIconLocked() const override { return _icon; }
    const std::string& IngameBackgroundIcon() const { return _ingameBackgroundIcon; }
    const std::string& IngameForegroundIcon() const { return _ingameForegroundIcon; }
    // Seconds of cooldown after each use.
    float Cooldown() const { return _cooldown; }

protected:
    Ability() = default;

private:
    friend class AbilityLoader;

    std::string _selectActionId;
    std::string _applyActionId;
    std::string _icon;
    std::string _ingameBackgroundIcon;
    std::string _ingameForegroundIcon;
    float _cooldown = 0.0f;
};

} // namespace gridhold
