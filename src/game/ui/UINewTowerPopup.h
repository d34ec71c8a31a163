#pragma once

#include "game/ui/UIPopup.h"

#include "engine/core/Event.h"

#include <vector>

namespace gridhold::engine {
class Localization;
class RectTransform;
class UiImage;
class UiText;
}

namespace gridhold {

class CampaignProgress;
class UIPopupManager;
class Unit;

// Announces one or two towers that have just become available, each on a card with its picture,
// name and what it does.
class UINewTowerPopup final : public UIPopup {
public:
    static constexpr const char* ShownKeyPrefix = "WasNewTowerShowed_";
    // The checker waits this long after the map opens.
    static constexpr float CheckDelay = 1.0f;

    // A popup with `cards` cards (1 or 2) under `parent`.
    static UINewTowerPopup& Create(engine::RectTransform& parent, const engine::Localization& texts, int cards);

    // Shows the towers of the side whose unlocking level is open and that were not announced yet:
    // one or two in their popup, three or more not at all (they are marked announced either way).
    static void CheckNewTowers(CampaignProgress& record, const std::vector<const Unit*>& towers, UIPopupManager& popups);

    const engine::UiText& CardTitle(std::size_t card) const { return *_titles.at(card); }

protected:
    void ApplyParameters() override;

private:
    const engine::Localization* _texts = nullptr;
    std::vector<engine::UiText*> _titles;
    std::vector<engine::UiText*> _descriptions;
    std::vector<engine::UiImage*> _previews;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
