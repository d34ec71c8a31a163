/*
 * Implements the shared part of upgradable items on top of the virtual Id, GetTree and
 * GetTreeElements. Position, entry point, child and placement queries are passed on to the tree,
 * while the total price comes from the elements.
 */
#include "content/research/IUpgradable.h"

#include "content/research/IUpgradeTreeElement.h"
#include "content/texts/LocalizationIds.h"

namespace gridhold {

std::string IUpgradable::UpgradePrefix() const
{
    // An id of "gun1" gives "GUN1_UP_".
    return ToUpper(Id()) + "_UP_";
}

engine::Vector2 IUpgradable::GetUpgradeTreePosition(std::string_view upgradeId) const
{
    return GetTree().GetUpgradeTreePosition(upgradeId);
}

bool IUpgradable::IsEnterPoint(std::string_view upgradeId) const
{
    return GetTree().IsEnterPoint(upgradeId);
}

std::vector<std::string> IUpgradable::GetChildrenForUpgrade(std::string_view upgradeId) const
{
    return GetTree().GetChildrenForUpgrade(upgradeId);
}

bool IUpgradable::IsUpgradePlaced(std::string_view upgradeId) const
{
    return GetTree().IsUpgradePlaced(upgradeId);
}

int IUpgradable::GetUpgradesTotalPrice() const
{
    int total = 0;
    for (const IUpgradeTreeElement* element : GetTreeElements()) {
        total += element->GetPrice();
    }
    return total;
}

void IUpgradable::ResolveTree()
{
    // This method is not const, so it picks the modifiable GetTree overload; the queries above get
    // the const one.
    GetTree().UpdateTreeList(GetTreeElements());
}

} // namespace gridhold
