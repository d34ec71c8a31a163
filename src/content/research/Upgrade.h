#pragma once

#include "content/research/IUpgradeTreeElement.h"

#include <array>
#include <string>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// A research upgrade of a tower or ability. Kind-specific upgrades add their stat modifiers.
class Upgrade : public IUpgradeTreeElement {
public:
    Upgrade() = default;
    explicit Upgrade(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const override { return _id; }
    const std::string& GetSprite() const override { return _icon; }
    int GetPrice() const override { return _price; }

    const std::string& Id() const { return _id; }
    int Price() const { return _price; }
    const std::string& Icon() const { return _icon; }
    bool CommonUpgrade() const { return _commonUpgrade; }
    bool Level_1() const { return _levels[0]; }
    bool Level_2() const { return _levels[1]; }
    bool Level_3() const { return _levels[2]; }
    bool Level_4() const { return _levels[3]; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }

    std::string LocalizedName(const engine::Localization& localization) const;
    std::string LocalizedDescription(const engine::Localization& localization) const;

    // Unit levels an upgrade can be limited to.
    static constexpr std::size_t LevelCount = 4;

    // For each of the first four unit levels, whether the upgrade applies to it.
    std::array<bool, LevelCount> GetLevelUpgradeMask() const;

    // Authoring: points the keys at "UPG_NAME_" / "UPG_DESC_" + upper-case id when the
    // translations exist, and logs the missing ones.
    void GenerateLocalizationIds(const engine::Localization& localization);

private:
    friend class UpgradeLoader;

    std::string _id;
    int _price = 0;
    std::string _icon;
    bool _commonUpgrade = true;
    std::array<bool, LevelCount> _levels {};
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
};

} // namespace gridhold
