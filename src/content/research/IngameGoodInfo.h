#pragma once

#include <string>
#include <string_view>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class CurrencyInfo;

// A good bought with a currency and kept in stock (the boosters). Id keys its stock record.
class IngameGoodInfo {
public:
    virtual ~IngameGoodInfo() = default;

    const std::string& Id() const { return _id; }
    // Action id routed when the good's in-level button is pressed.
    const std::string& SelectActionId() const { return _selectActionId; }
    // Action id routed when the good is applied to a tile: the apply action id directly
    // followed by the tile id.
    std::string GetApplyActionId(std::string_view tileId) const;
    const CurrencyInfo* Currency() const { return _currency; }
    int Price() const { return _price; }
    const std::string& ShopIcon() const { return _shopIcon; }
    // Stock given when the good first enters a campaign record.
    int StartCount() const { return _startCount; }
    const std::string& TitleLocalizationKey() const { return _titleLocalizationKey; }
    const std::string& DescriptionLocalizationKey() const { return _descriptionLocalizationKey; }

    std::string Title(const engine::Localization& localization) const;
    std::string Description(const engine::Localization& localization) const;

protected:
    IngameGoodInfo() = default;

private:
    friend class BoosterLoader;

    std::string _id;
    std::string _selectActionId;
    std::string _applyActionId;
    const CurrencyInfo* _currency = nullptr;
    int _price = 0;
    std::string _shopIcon;
    int _startCount = 0;
    std::string _titleLocalizationKey;
    std::string _descriptionLocalizationKey;
};

} // namespace gridhold
