#pragma once

#include <vector>

namespace gridhold {

class UIToggle;

// Toggles of which at most one is on: switching one on switches the others off, and switching
// one off as interactable hands the choice to the first other toggle that still is.
class UIToggleGroup {
public:
    UIToggleGroup() = default;
    UIToggleGroup(const UIToggleGroup&) = delete;
    UIToggleGroup& operator=(const UIToggleGroup&) = delete;
    // Its toggles forget it: a screen may take down the group before or after them.
    ~UIToggleGroup();

    void AddToggle(UIToggle& toggle);
    void RemoveToggle(UIToggle& toggle);
    // A toggle of the group was switched on.
    void ProcessToggle(UIToggle& toggle);
    // A toggle of the group stopped being interactable.
    void ProcessInteractableDisabling(UIToggle& toggle);
    const std::vector<UIToggle*>& Toggles() const { return _toggles; }

private:
    std::vector<UIToggle*> _toggles;
};

} // namespace gridhold
