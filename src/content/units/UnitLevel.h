#pragma once

#include "content/research/IUpgradeTreeElement.h"

#include <string>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// One level of a tower unit: its prices and pictures. The kinds add their base statistics.
class UnitLevel : public IUpgradeTreeElement {
public:
    const std::string& GetId() const override { return _id; }
    const std::string& GetSprite() const override { return _icon; }
    int GetPrice() const override { return _price; }

    const std::string& Id() const { return _id; }
    // Research points that open the level in the research tree.
    int Price() const { return _price; }
    // In-level money to build (level 0) or to upgrade into (higher levels).
    int BuildPrice() const { return _buildPrice; }
    int SellPrice() const { return _sellPrice; }
    const std::string& Icon() const { return _icon; }
    const std::string& EncyclopediaIcon() const { return _encyclopediaIcon; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::string& EncyclopediaNameLocalizationKey() const { return _encyclopediaNameLocalizationKey; }
    const std::string& EncyclopediaDescLocalizationKey() const { return _encyclopediaDescLocalizationKey; }

    std::string LocalizedName(const engine::Localization& localization) const;
    std::string LocalizedDescription(const engine::Localization& localization) const;
    std::string LocalizedEncyclopediaName(const engine::Localization& localization) const;
    std::string LocalizedEncyclopediaDescription(const engine::Localization& localization) const;

    // Authoring: derives the four keys from the id, keeping its case.
    void GenerateLocalizationIds();

protected:
    UnitLevel() = default;

private:
    friend class UnitLoader;

    std::string _id;
    int _price = 0;
    int _buildPrice = 0;
    int _sellPrice = 0;
    std::string _icon;
    std::string _encyclopediaIcon;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::string _encyclopediaNameLocalizationKey;
    std::string _encyclopediaDescLocalizationKey;
};

} // namespace gridhold
