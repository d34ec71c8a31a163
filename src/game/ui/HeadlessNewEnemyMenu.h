#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/ui/INewEnemyMenu.h"

#include <string>
#include <vector>

namespace gridhold {

// The new-enemy card of a level played without a screen. Nobody is there to read it, so it acts
// as a patient player would: it closes itself after a second of real time.
class HeadlessNewEnemyMenu final : public engine::Component, public INewEnemyMenu {
public:
    static constexpr double ReadingSeconds = 1.0;

    void Show(const Enemy& enemy) override;

    bool IsShown() const { return _isShown; }
    // Ids of the enemies introduced so far, in order.
    const std::vector<std::string>& ShownEnemies() const { return _shownEnemies; }

private:
    engine::Routine CloseAfterReading();

    bool _isShown = false;
    std::vector<std::string> _shownEnemies;
};

} // namespace gridhold
