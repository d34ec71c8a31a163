/*
 * Describes a tower kind as read-only data: its identity, action ids, pictures, text keys,
 * template, projectiles and research tree. UnitLoader fills the private fields as a friend, since
 * there are no setters, and the rest of the program reads them through const accessors. The
 * accessors marked override serve the IUpgradable interface, so research code can treat a unit
 * like other upgradable items. Derived classes supply the levels through GetLevels. The accessors
 * that return references point into the unit, so what they return lives no longer than the unit
 * does.
 */
#pragma once

#include "content/Enums.h"
#include "content/IUpgradable.h"
#include "content/ProjectileConfig.h"
#include "content/TemplateSpawnConfig.h"
#include "content/UpgradeTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// A forward declaration is enough because GetLevels deals in pointers; code that looks into a
// level must include its header itself.
class UnitLevel;

// A buildable tower kind: identity, texts, pictures, template and research tree. The tower
// units add their levels and upgrades. Id is the name of the unit's file.
class Unit : public IUpgradable {
public:
    const std::string& Id() const override { return _id; }
    const std::string& BuildActionId() const { return _buildActionId; }
    const std::string& UpgradeActionId() const { return _upgradeActionId; }
    const std::string& SellActionId() const { return _sellActionId; }
    const std::string& TreeIcon() const override { return _hangarIcon; }
    const std::string& TreeIconLocked() const override { return _hangarLockedIcon; }
    const std::string& PreviewImage() const { return _previewImage; }
    const std::string& PlaceIcon() const { return _placeIcon; }
    const std::string& Template() const { return _template; }
    TowerType GetTowerType() const { return _towerType; }
    EnemyType TargetEnemyType() const { return _targetEnemyType; }
    const std::vector<TemplateSpawnConfig>& GetInternalTemplateSpawnConfigs() const { return _internalTemplateSpawnConfigs; }
    // The projectile templates the unit fires; each is preloaded by an internal spawn config.
    const std::vector<ProjectileConfig>& Projectiles() const { return _projectiles; }
    const ProjectileConfig* FindProjectile(std::string_view projectileTemplate) const;
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::string& DeployDescLocalizationKey() const { return _deployDescLocalizationKey; }
    const std::string& EncyclopediaNameLocalizationKey() const { return _encyclopediaNameLocalizationKey; }
    const std::string& EncyclopediaDescLocalizationKey() const { return _encyclopediaDescLocalizationKey; }
    const std::string& EncyclopediaIcon() const { return _encyclopediaIcon; }
    bool UnlockWithLevel() const override { return _unlockWithLevel; }
    // The flag decides, not the pointer: with _unlockWithLevel false this returns null even if
    // _targetLevel is set. Callers must therefore handle null.
    const CampaignLevel* TargetLevel() const override { return _unlockWithLevel ? _targetLevel : nullptr; }
    const UpgradeTree& GetTree() const override { return _tree; }
    // Hands out the same tree object as the const overload, but open to changes, so whatever is
    // edited through it shows up in every later read of this unit's tree.
    UpgradeTree& GetTree() override { return _tree; }

    // Left to the derived class, which owns the concrete level type. The list comes back by value,
    // so changing it does not change the unit.
    virtual std::vector<const UnitLevel*> GetLevels() const = 0;

    // These return finished text by value, while the key accessors above return the stored keys.
    std::string LocalizedName() const override;
    std::string LocalizedDescription() const override;
    std::string LocalizedDeployDescription() const;
    std::string LocalizedEncyclopediaName() const;
    std::string LocalizedEncyclopediaDescription() const;

    // Authoring: points the name and description keys at "UNIT_NAME_" / "UNIT_DESC_" +
    // upper-case id when the translations exist, and logs the missing ones.
    void GenerateLocalizationIds();

protected:
    // Protected because a bare Unit has no levels: it exists only as the base part of a derived
    // unit.
    Unit() = default;

private:
    friend class UnitLoader;

    std::string _id;
    std::string _buildActionId;
    std::string _upgradeActionId;
    std::string _sellActionId;
    UpgradeTree _tree;
    std::string _hangarIcon;
    std::string _hangarLockedIcon;
    std::string _previewImage;
    std::string _placeIcon;
    std::string _template;
    // This and the enemy type below start with a defined value, so a unit is never read with an
    // indeterminate enumeration.
    TowerType _towerType = TowerType::Active;
    EnemyType _targetEnemyType = EnemyType::Ground;
    std::vector<TemplateSpawnConfig> _internalTemplateSpawnConfigs;
    std::vector<ProjectileConfig> _projectiles;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::string _deployDescLocalizationKey;
    std::string _encyclopediaNameLocalizationKey;
    std::string _encyclopediaDescLocalizationKey;
    std::string _encyclopediaIcon;
    bool _unlockWithLevel = false;
    // A plain pointer to a level that the unit does not own. Read it through TargetLevel, which
    // also honours the flag.
    const CampaignLevel* _targetLevel = nullptr;
};

} // namespace gridhold
