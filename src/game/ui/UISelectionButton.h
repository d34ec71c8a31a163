#pragma once

#include "game/ui/PopupParameters.h"
#include "game/ui/UIBaseButton.h"

#include <optional>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class UIPopupTip;

// One choice of the selection popup: an unlocked one runs its callback, a locked one shows its
// lock badge and, when tapped, its tip with the refusal sound.
class UISelectionButton : public UIBaseButton {
public:
    static UISelectionButton& Create(engine::RectTransform& parent, int index);

    void SetItem(std::optional<SelectPopupItem> item);
    void Reset() { SetItem(std::nullopt); }
    float Height() const;
    const engine::UiText& TitleLabel() const { return *_titleLabel; }
    const UIPopupTip& LockTip() const { return *_lockTip; }
    bool IsItemLocked() const { return _item && _item->IsLocked; }

protected:
    void OnClickInner() override;
    void PlaySFX() override;

private:
    std::optional<SelectPopupItem> _item;
    UIPopupTip* _lockTip = nullptr;
    engine::UiText* _titleLabel = nullptr;
    engine::SceneObject* _locker = nullptr;
};

} // namespace gridhold
