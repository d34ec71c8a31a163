#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class Booster;

// A booster's button in the level's booster panel, showing how many the player owns. With none
// left it is locked and accepts no press.
class IBoosterButton {
public:
    engine::Event<IBoosterButton&, const Booster&> OnClickEvent;

    virtual void SetSelected(bool selected) = 0;
    // One was used: the shown count drops by one.
    virtual void BoosterWasUsed() = 0;

protected:
    ~IBoosterButton() = default;
};

} // namespace gridhold
