#pragma once

#include "content/Enums.h"
#include "content/research/ResearchItem.h"
#include "content/units/ProjectileConfig.h"
#include "content/units/TemplateSpawnConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class UnitLevel;

// A buildable tower kind: its actions, pictures, projectiles and research tree. The tower units
// add their levels and upgrades.
class Unit : public ResearchItem {
public:
    const std::string& BuildActionId() const { return _buildActionId; }
    const std::string& UpgradeActionId() const { return _upgradeActionId; }
    const std::string& SellActionId() const { return _sellActionId; }
    const std::string& TreeIcon() const override { return _hangarIcon; }
    const std::string& TreeIconLocked() const override { return _hangarLockedIcon; }
    const std::string& PreviewImage() const { return _previewImage; }
    const std::string& PlaceIcon() const { return _placeIcon; }
    TowerType GetTowerType() const { return _towerType; }
    EnemyType TargetEnemyType() const { return _targetEnemyType; }
    const std::vector<TemplateSpawnConfig>& GetInternalTemplateSpawnConfigs() const { return _internalTemplateSpawnConfigs; }
    // The projectile templates the unit fires; each is preloaded by an internal spawn config.
    const std::vector<ProjectileConfig>& Projectiles() const { return _projectiles; }
    const ProjectileConfig* FindProjectile(std::string_view projectileTemplate) const;
    const std::string& DeployDescLocalizationKey() const { return _deployDescLocalizationKey; }

    virtual std::vector<const UnitLevel*> GetLevels() const = 0;

    std::string LocalizedDeployDescription(const engine::Localization& localization) const;

    // Authoring: points the name and description keys at "UNIT_NAME_" / "UNIT_DESC_" +
    // upper-case id when the translations exist, and logs the missing ones.
    void GenerateLocalizationIds(const engine::Localization& localization) { AssignTranslatedKeys(localization, "UNIT_NAME_", "UNIT_DESC_"); }

protected:
    Unit() = default;

private:
    friend class UnitLoader;

    std::string _buildActionId;
    std::string _upgradeActionId;
    std::string _sellActionId;
    std::string _hangarIcon;
    std::string _hangarLockedIcon;
    std::string _previewImage;
    std::string _placeIcon;
    TowerType _towerType = TowerType::Active;
    EnemyType _targetEnemyType = EnemyType::Ground;
    std::vector<TemplateSpawnConfig> _internalTemplateSpawnConfigs;
    std::vector<ProjectileConfig> _projectiles;
    std::string _deployDescLocalizationKey;
};

} // namespace gridhold
