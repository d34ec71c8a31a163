#pragma once

#include "engine/core/Vector.h"
#include "game/ui/UIBaseButton.h"

#include <vector>

namespace gridhold::engine {
class RectTransform;
class UiImage;
class UiText;
}

namespace gridhold {

class CampaignProgress;
class IUpgradable;
class IUpgradeTreeElement;

// One element of a research tree: its price until it is researched, dimmed while an element
// leading to it is still closed, and fully locked while its tower or ability is not available.
class UIUpgradeButton final : public UIBaseButton {
public:
    static constexpr float Size = 150.0f;

    static UIUpgradeButton& Create(engine::RectTransform& panel, const IUpgradable& item, const IUpgradeTreeElement& upgrade,
                                   engine::Vector2 position);

    engine::Event<UIUpgradeButton&> OnUpgradeSelected;

    const IUpgradable& Item() const { return *_item; }
    const IUpgradeTreeElement& Upgrade() const { return *_upgrade; }
    void AddParent(UIUpgradeButton& parent) { _parents.push_back(&parent); }
    // Every element leading to this one is researched (true without any).
    bool IsUpgradeUnlocked(const CampaignProgress& record) const;
    void UpdateView(const CampaignProgress& record);
    void SetFullyLocked();
    void SetSelected(bool selected);
    bool IsFullyLocked() const { return _fullyLocked; }
    bool IsDimmed() const { return _dimmed; }

protected:
    void OnClickInner() override;
    // A tap on the element already chosen stays quiet.
    void PlaySFX() override;

private:
    const IUpgradable* _item = nullptr;
    const IUpgradeTreeElement* _upgrade = nullptr;
    std::vector<UIUpgradeButton*> _parents;
    engine::UiImage* _background = nullptr;
    engine::UiText* _priceLabel = nullptr;
    engine::UiText* _nameLabel = nullptr;
    bool _selected = false;
    bool _opened = false;
    bool _dimmed = false;
    bool _fullyLocked = false;
};

} // namespace gridhold
