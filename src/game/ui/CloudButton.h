#pragma once

#include "engine/core/Vector.h"
#include "game/ui/SquareButton.h"

#include <string>

namespace gridhold::engine {
class UiText;
}

namespace gridhold {

// One button of a tower cloud: a background, an icon, a caption and a line below it that shows
// the price, or why the button cannot be used. Only an available button accepts a choice; the
// others still take the tap, so that the cloud can refuse it with a sound.
class CloudButton final : public SquareButton {
public:
    enum class State {
        Available,
        // The player lacks the money.
        Unaffordable,
        // Not unlocked, not researched, or taken away by the level's mode.
        Locked,
        // The tower is at the highest level it may reach.
        Maxed,
    };

    static constexpr float Size = 150.0f;

    // A button of the standard size on the parent, at `position` from the parent's lower-left
    // corner (its centre). Without a caption key the icon fills the upper part.
    static CloudButton& Create(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                               std::string captionKey);

    void SetIcon(const std::string& sprite);
    // The money the button costs or pays; shown while the button is not locked or maxed.
    void SetPrice(int price);
    void SetState(State state);
    State GetState() const { return _state; }
    bool Accepts() const { return _state == State::Available; }
    int Price() const { return _price; }

private:
    void ShowState();

    engine::UiImage* _icon = nullptr;
    engine::UiText* _status = nullptr;
    State _state = State::Available;
    int _price = 0;
};

} // namespace gridhold
