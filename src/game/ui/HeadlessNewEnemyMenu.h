#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/ui/INewEnemyMenu.h"

#include <string>
#include <vector>

namespace gridhold {

// The new-enemy card of a level played without a screen. When nobody is there to read it, it
// acts as a patient player would: it closes itself after a second of real time. A drawn card
// over it (a person reads it) turns that off and closes it with the person's press.
class HeadlessNewEnemyMenu final : public engine::Component, public INewEnemyMenu {
public:
    static constexpr double ReadingSeconds = 1.0;

    explicit HeadlessNewEnemyMenu(bool closesItself = true) : _closesItself(closesItself) {}

    void Show(const Enemy& enemy) override;
    // The player's press on the card's button; nothing while the card is not shown.
    void PressClose();
    void SetClosesItself(bool closesItself) { _closesItself = closesItself; }

    bool IsShown() const { return _isShown; }
    // Ids of the enemies introduced so far, in order.
    const std::vector<std::string>& ShownEnemies() const { return _shownEnemies; }

private:
    engine::Routine CloseAfterReading();
    void Close();

    bool _closesItself;
    bool _isShown = false;
    engine::RoutineId _reading = 0;
    std::vector<std::string> _shownEnemies;
};

} // namespace gridhold
