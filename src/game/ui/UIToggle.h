#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/core/Event.h"
#include "game/ui/UIElement.h"

#include <optional>

namespace gridhold::engine {
class UiImage;
}

namespace gridhold {

class UIToggleGroup;

// An on/off switch whose image shows its state. A click switches it on (never off: a group or
// the code does that); a click on a toggle that is not interactable only plays the refusal
// sound. The object's UiButton reports the clicks; one is added when the object has none.
class UIToggle : public UIElement {
public:
    struct Look {
        engine::Color Color {1.0f, 1.0f, 1.0f, 1.0f};
        // The element's size in this state; kept as it is when empty.
        std::optional<engine::Vector2> Size;
    };

    engine::Event<bool, UIToggle&> OnToggleChanged;

    // The image that shows the state and the looks of the three states.
    void SetView(engine::UiImage* image, Look off, Look on, Look disabled);
    // Leaves the old group and joins the new one (none with nullptr).
    void SetToggleGroup(UIToggleGroup* group);

    // The group is going away.
    void ForgetGroup(const UIToggleGroup& group)
    {
        if (_group == &group) {
            _group = nullptr;
        }
    }

    bool IsOn() const { return _isOn; }
    // Ignored when not interactable or unchanged.
    void SetIsOn(bool value);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void ProcessClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void Apply(const Look& look);

    engine::Subscription _click;
    engine::UiImage* _image = nullptr;
    Look _off;
    Look _on;
    Look _disabled;
    UIToggleGroup* _group = nullptr;
    bool _interactable = true;
    bool _isOn = false;
};

} // namespace gridhold
