#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/ui/MenuWidgets.h"

#include <string>

namespace gridhold {

// The body of the level's square buttons (an ability, a booster, a tower cloud's choice): a frame
// image that takes the taps, the button that reports them, and icons inside that leave the taps
// to it. They are coloured as the menus' buttons are.
class SquareButton : public engine::Component {
public:
    // The frame of a button that takes the player's choice, of one that is selected, and of one
    // that refuses it; a refused button's icon and texts are greyed.
    static constexpr engine::Color ActiveFrame = menu_widgets::ButtonColor;
    static constexpr engine::Color SelectedFrame {0.95f, 0.66f, 0.16f, 0.95f};
    static constexpr engine::Color RefusedFrame = menu_widgets::LockedColor;
    static constexpr engine::Color FullTint = menu_widgets::White;
    static constexpr engine::Color GreyedTint {0.5f, 0.5f, 0.5f, 1.0f};

    engine::UiButton& Button() const { return *_button; }
    engine::RectTransform& Rect() const { return *_rect; }

protected:
    // A button of kind T, `size` units square, on a new child of the parent whose lower-left
    // corner is `position` from the parent's.
    template <typename T>
    static T& Build(engine::RectTransform& parent, const std::string& name, float size, engine::Vector2 position)
    {
        engine::RectTransform& rect = parent.CreateChild(name);
        rect.Place({0.0f, 0.0f}, {size, size}, position);
        engine::SceneObject& object = rect.GetSceneObject();
        T& self = object.AddComponent<T>();
        SquareButton& body = self;
        body._rect = &rect;
        body._frame = &object.AddComponent<engine::UiImage>();
        body._button = &object.AddComponent<engine::UiButton>();
        return self;
    }

    engine::UiImage& Frame() const { return *_frame; }
    // An icon over the button less the insets (in canvas units from each side).
    engine::UiImage& AddIcon(const std::string& name, float left, float bottom, float right, float top);

private:
    engine::RectTransform* _rect = nullptr;
    engine::UiImage* _frame = nullptr;
    engine::UiButton* _button = nullptr;
};

} // namespace gridhold
