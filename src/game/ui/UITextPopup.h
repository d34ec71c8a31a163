#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIPopup.h"

#include <string>

namespace gridhold::engine {
class UiText;
}

namespace gridhold {

// A popup that says something: a title over a body text on a panel, and the buttons its kind adds
// along the bottom.
class UITextPopup : public UIPopup {
public:
    const engine::UiText& Title() const { return *_title; }

protected:
    // How the body text sits on the panel: its name, size, centre above the panel's middle, and
    // the size of its letters.
    struct BodyLayout {
        std::string Name;
        engine::Vector2 Size;
        float Y = 0.0f;
        float FontSize = 0.0f;
    };

    // The hidden popup of kind Popup under `parent`: a panel `height` units tall with the title and
    // the body; its buttons are the caller's.
    template <typename Popup>
    static Popup& Build(engine::RectTransform& parent, const std::string& name, float height, const BodyLayout& body)
    {
        engine::RectTransform& panel = AddPanel(parent, name, height);
        auto& popup = panel.GetSceneObject().AddComponent<Popup>();
        popup.AddTexts(panel, body);
        return popup;
    }

    const engine::UiText& Body() const { return *_body; }
    void ShowTexts(const std::string& title, const std::string& body);

private:
    static engine::RectTransform& AddPanel(engine::RectTransform& parent, const std::string& name, float height);
    void AddTexts(engine::RectTransform& panel, const BodyLayout& body);

    engine::UiText* _title = nullptr;
    engine::UiText* _body = nullptr;
};

} // namespace gridhold
