#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <set>
#include <string>

namespace gridhold {

// The gate every player action with an id passes: a tap on a cell, a tower build, an ability, a
// menu button. Normally everything passes; while a tutorial runs only the actions of its white
// list do, and the tutorial hears of every action that passed or was refused. One router lives
// for the whole run.
class InputRouter : public engine::Component {
public:
    using ActionSet = std::set<std::string, std::less<>>;

    // The router of this engine, created on a persistent object when there is none.
    static InputRouter& Instance(engine::Engine& engine);

    engine::Event<const std::string&> ActionPassed;
    engine::Event<const std::string&> ActionFailed;

    // Switches tutorial mode on with this white list; without one every action is refused.
    void SetAllowedActions(std::optional<ActionSet> whiteList);
    // Empties the white list; tutorial mode stays on.
    void Clear();
    // No white list, tutorial mode off.
    void Reset();

    bool TryRoute(const std::string& actionId);

    bool IsTutorialMode() const { return _tutorialMode; }

protected:
    void OnCreate() override;

private:
    bool _tutorialMode = false;
    std::optional<ActionSet> _whiteList = ActionSet {};
};

} // namespace gridhold
