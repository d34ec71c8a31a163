/*
 * Builds a square button and redraws it whole from two fields, its state and its price. Create
 * stacks a status line, an icon and an optional caption from bottom to top, then draws the
 * starting state, Available at price 0. SetPrice and SetState each store a value and redraw, so
 * they may be called in either order. The underlying button is not disabled in any state, so
 * whoever handles its click must ask Accepts first.
 */
#include "game/ui/CloudButton.h"
#include "game/ui/OutlinedText.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color AvailableBackground {0.20f, 0.42f, 0.62f, 1.0f};
constexpr engine::Color RefusedBackground {0.32f, 0.32f, 0.34f, 1.0f};
constexpr engine::Color AvailableTint {1.0f, 1.0f, 1.0f, 1.0f};
// Unaffordable and locked buttons are greyed.
constexpr engine::Color RefusedTint {0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color PriceColor {1.0f, 0.86f, 0.35f, 1.0f};

constexpr float StatusHeight = 40.0f;
constexpr float CaptionHeight = 34.0f;

} // namespace

CloudButton& CloudButton::Create(engine::RectTransform& parent, std::string name, engine::Vector2 position, std::string captionKey)
{
    engine::RectTransform& rect = parent.CreateChild(std::move(name));
    rect.Place({0.0f, 0.0f}, {Size, Size}, position);
    rect.SetPivot({0.5f, 0.5f});
    engine::SceneObject& object = rect.GetSceneObject();
    auto& self = object.AddComponent<CloudButton>();
    self._rect = &rect;
    self._background = &object.AddComponent<engine::UiImage>();
    self._button = &object.AddComponent<engine::UiButton>();

    // The status line comes first, so that it is the text a tool reads off the button.
    engine::RectTransform& status = rect.CreateChild("Status");
    status.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    status.SetPivot({0.5f, 0.0f});
    status.SetSizeDelta({0.0f, StatusHeight});
    status.SetAnchoredPosition({0.0f, 6.0f});
    self._status = &AddOutlinedText(status, 32.0f);

    // Decided once, before the key is moved into the caption.
    const bool captioned = !captionKey.empty();
    engine::RectTransform& icon = rect.CreateChild("Icon");
    // The icon keeps clear of the status line and the caption: of the button's 150 units it gets
    // 62 in height with a caption (150 - 48 - 40) and 94 without one.
    icon.Stretch(20.0f, StatusHeight + 8.0f, 20.0f, captioned ? CaptionHeight + 6.0f : 8.0f);
    self._icon = &icon.GetSceneObject().AddComponent<engine::UiImage>();
    // Taps on the icon go to the button beneath it.
    self._icon->SetRaycastTarget(false);
    if (captioned) {
        engine::RectTransform& caption = rect.CreateChild("Caption");
        caption.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        caption.SetPivot({0.5f, 1.0f});
        caption.SetSizeDelta({0.0f, CaptionHeight});
        caption.SetAnchoredPosition({0.0f, -4.0f});
        AddOutlinedText(caption, 28.0f).SetKey(std::move(captionKey));
    }
    self.ShowState();
    return self;
}

void CloudButton::SetIcon(const std::string& sprite)
{
    _icon->SetSprite(sprite);
}

void CloudButton::SetPrice(int price)
{
    _price = price;
    ShowState();
}

void CloudButton::SetState(State state)
{
    _state = state;
    ShowState();
}

void CloudButton::ShowState()
{
    // The three refusing states share the grey background; the status line tells them apart.
    const bool refused = _state != State::Available;
    _background->SetColor(refused ? RefusedBackground : AvailableBackground);
    _icon->SetColor(refused ? RefusedTint : AvailableTint);
    // A locked tower shows no icon, so that it is not mistaken for one that is only too dear.
    _icon->GetSceneObject().SetActive(_state != State::Locked);
    switch (_state) {
    case State::Available:
    case State::Unaffordable:
        // Replaces the text a locked or maxed state may have left. The price is stored in those
        // states too, so it is current once the button leaves them.
        _status->SetText(std::to_string(_price));
        // The price is gold when it can be paid and grey when it cannot.
        _status->SetColor(refused ? RefusedTint : PriceColor);
        break;
    case State::Locked:
        _status->SetKey("CLOUD_LOCKED");
        _status->SetColor(AvailableTint);
        break;
    case State::Maxed:
        _status->SetKey("CLOUD_MAXED");
        // The reason is drawn in full white, unlike a price that is too high, so it stands out on
        // the grey button.
        _status->SetColor(AvailableTint);
        break;
    }
}

} // namespace gridhold
