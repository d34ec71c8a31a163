#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gridhold::engine {
class RectTransform;
class UiImage;
class UiText;
}

namespace gridhold {

class AppServices;
class Booster;
class CampaignProgress;
class UIBaseButton;

// The booster shop: one entry per booster of the side with its price, the stock of each, and
// the chosen booster's title, description and buy button. Buying takes the price in coins when
// the balance covers it and adds one to the stock; opening the shop chooses the first booster.
class UIBoostersShopView final : public engine::Component {
public:
    static UIBoostersShopView& Create(engine::RectTransform& area, AppServices& app);

    void OnItemSelected(std::size_t index);
    void BuySelectedItem();

    std::size_t SelectedIndex() const { return _activeItem; }
    std::size_t Count() const { return _boosters.size(); }
    UIBaseButton& Entry(std::size_t index) const { return *_entries.at(index).Button; }
    const engine::UiText& Stock(std::size_t index) const { return *_entries.at(index).Stock; }
    UIBaseButton& BuyButton() const { return *_buyButton; }
    const engine::UiText& Title() const { return *_itemTitle; }

protected:
    void OnEnable() override;

private:
    struct GoodEntry {
        UIBaseButton* Button = nullptr;
        engine::UiImage* Background = nullptr;
        engine::UiText* Stock = nullptr;
    };

    void UpdateView();
    CampaignProgress& Record() const;

    AppServices* _app = nullptr;
    std::vector<const Booster*> _boosters;
    std::vector<GoodEntry> _entries;
    std::size_t _activeItem = 0;
    engine::UiText* _itemTitle = nullptr;
    engine::UiText* _itemDesc = nullptr;
    UIBaseButton* _buyButton = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
