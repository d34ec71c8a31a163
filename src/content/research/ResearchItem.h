#pragma once

#include "content/research/IUpgradable.h"
#include "content/research/UpgradeTree.h"

#include <string>
#include <string_view>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// What towers and abilities share: the id (the name of the item's file), the template that builds
// it, its texts and its research tree, which may wait for a campaign level to open.
class ResearchItem : public IUpgradable {
public:
    const std::string& Id() const override { return _id; }
    const std::string& Template() const { return _template; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::string& EncyclopediaNameLocalizationKey() const { return _encyclopediaNameLocalizationKey; }
    const std::string& EncyclopediaDescLocalizationKey() const { return _encyclopediaDescLocalizationKey; }
    const std::string& EncyclopediaIcon() const { return _encyclopediaIcon; }
    bool UnlockWithLevel() const override { return _unlockWithLevel; }
    const CampaignLevel* TargetLevel() const override { return _unlockWithLevel ? _targetLevel : nullptr; }
    const UpgradeTree& GetTree() const override { return _tree; }
    UpgradeTree& GetTree() override { return _tree; }

    std::string LocalizedName(const engine::Localization& localization) const override;
    std::string LocalizedDescription(const engine::Localization& localization) const override;
    std::string LocalizedEncyclopediaName(const engine::Localization& localization) const;
    std::string LocalizedEncyclopediaDescription(const engine::Localization& localization) const;

protected:
    ResearchItem() = default;

    // Authoring: points the name and description keys at the prefixes followed by the upper-case
    // id when the translations exist, and logs the missing ones.
    void AssignTranslatedKeys(const engine::Localization& localization, std::string_view namePrefix, std::string_view descPrefix);

private:
    friend class ResearchItemLoader;

    std::string _id;
    std::string _template;
    UpgradeTree _tree;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::string _encyclopediaNameLocalizationKey;
    std::string _encyclopediaDescLocalizationKey;
    std::string _encyclopediaIcon;
    bool _unlockWithLevel = false;
    const CampaignLevel* _targetLevel = nullptr;
};

} // namespace gridhold
