#pragma once

#include "game/abilities/IBoosterButton.h"

namespace gridhold {

// A booster button of a level played without a screen: it counts what is left, locks at 0
// and is pressed by calling it.
class HeadlessBoosterButton final : public IBoosterButton {
public:
    HeadlessBoosterButton(const Booster& booster, int count) : _booster(&booster), _boosterCount(count) {}

    const Booster& TargetBooster() const { return *_booster; }
    int Count() const { return _boosterCount; }
    bool IsReady() const { return _boosterCount > 0; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) override { _isSelected = selected; }
    void BoosterWasUsed() override { --_boosterCount; }

    // The player's press; a locked button takes none.
    void Press()
    {
        if (IsReady()) {
            OnClickEvent.Raise(*this, *_booster);
        }
    }

private:
    const Booster* _booster;
    int _boosterCount;
    bool _isSelected = false;
};

} // namespace gridhold
