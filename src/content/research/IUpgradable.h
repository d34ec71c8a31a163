#pragma once

#include "content/research/UpgradeTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class CampaignLevel;
class IUpgradeTreeElement;

// A unit with a research tree: a tower unit or an ability. Progress records key it by Id and
// track the states of its tree elements.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& TreeIcon() const = 0;
    virtual const std::string& TreeIconLocked() const = 0;
    virtual bool UnlockWithLevel() const = 0;
    // The level that makes the item available; null unless UnlockWithLevel is set.
    virtual const CampaignLevel* TargetLevel() const = 0;
    virtual std::vector<const IUpgradeTreeElement*> GetTreeElements() const = 0;
    virtual const UpgradeTree& GetTree() const = 0;
    virtual std::string LocalizedName(const engine::Localization& localization) const = 0;
    virtual std::string LocalizedDescription(const engine::Localization& localization) const = 0;

    // Upper-case id followed by "_UP_": the start of every upgrade id of the item.
    std::string UpgradePrefix() const;

    engine::Vector2 GetUpgradeTreePosition(std::string_view upgradeId) const;
    bool IsEnterPoint(std::string_view upgradeId) const;
    std::vector<std::string> GetChildrenForUpgrade(std::string_view upgradeId) const;
    bool IsUpgradePlaced(std::string_view upgradeId) const;
    // Sum of the prices of all tree elements.
    int GetUpgradesTotalPrice() const;

    // Authoring operations.
    virtual UpgradeTree& GetTree() = 0;
    virtual void AddUpgrade(const std::string& newUpgradeName) = 0;
    virtual void RemoveUpgrade(const IUpgradeTreeElement* upgrade) = 0;
    // Synchronises the tree with the current tree elements.
    void ResolveTree();
};

} // namespace gridhold
