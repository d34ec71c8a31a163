/*
 * Holds the settings common to the ability kinds and serves them through getters, some of which
 * also answer the upgrade interface. The protected constructor keeps outside code from making a
 * bare Ability; AbilityLoader, a friend, fills the private fields after a kind is created. The
 * localized getters translate the stored keys when called.
 */
#pragma once

#include "content/IUpgradable.h"
#include "content/UpgradeTree.h"

#include <string>
#include <string_view>

namespace gridhold {

// Configuration of one ability kind (air strike, bomb, EMP bomb, teleport). Id is the name of
// the ability's file.
class Ability : public IUpgradable {
public:
    const std::string& Id() const override { return _id; }
    const std::string& SelectActionId() const { return _selectActionId; }
    // Action id routed when the ability is applied to a tile: the apply action id, "_", tile id.
    std::string GetApplyActionId(std::string_view tileId) const;
    const std::string& Icon() const { return _icon; }
    // Abilities have no separate locked picture, so both tree getters return the ordinary icon.
    const std::string& TreeIcon() const override { return _icon; }
    const std::string& TreeIconLocked() const override { return _icon; }
    const std::string& Template() const { return _template; }
    const std::string& IngameBackgroundIcon() const { return _ingameBackgroundIcon; }
    const std::string& IngameForegroundIcon() const { return _ingameForegroundIcon; }
    // Seconds of cooldown after each use.
    float Cooldown() const { return _cooldown; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::string& EncyclopediaNameLocalizationKey() const { return _encyclopediaNameLocalizationKey; }
    const std::string& EncyclopediaDescLocalizationKey() const { return _encyclopediaDescLocalizationKey; }
    const std::string& EncyclopediaIcon() const { return _encyclopediaIcon; }
    bool UnlockWithLevel() const override { return _unlockWithLevel; }
    // The flag wins over the pointer: a level named in the file is still reported as null while
    // UnlockWithLevel is false.
    const CampaignLevel* TargetLevel() const override { return _unlockWithLevel ? _targetLevel : nullptr; }
    const UpgradeTree& GetTree() const override { return _tree; }
    UpgradeTree& GetTree() override { return _tree; }

    std::string LocalizedName() const override;
    std::string LocalizedDescription() const override;
    std::string LocalizedEncyclopediaName() const;
    std::string LocalizedEncyclopediaDescription() const;

protected:
    Ability() = default;

private:
    friend class AbilityLoader;

    std::string _id;
    std::string _selectActionId;
    // Only a prefix, so it has no plain getter; GetApplyActionId completes it for a tile.
    std::string _applyActionId;
    UpgradeTree _tree;
    std::string _icon;
    std::string _template;
    std::string _ingameBackgroundIcon;
    std::string _ingameForegroundIcon;
    float _cooldown = 0.0f;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::string _encyclopediaNameLocalizationKey;
    std::string _encyclopediaDescLocalizationKey;
    std::string _encyclopediaIcon;
    bool _unlockWithLevel = false;
    // Not owned: the loader has it resolved against the content database's campaign levels.
    const CampaignLevel* _targetLevel = nullptr;
};

} // namespace gridhold
