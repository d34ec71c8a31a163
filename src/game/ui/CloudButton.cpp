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

constexpr engine::Color PriceColor {1.0f, 0.86f, 0.35f, 1.0f};

constexpr float StatusHeight = 40.0f;
constexpr float CaptionHeight = 34.0f;

} // namespace

CloudButton& CloudButton::Create(engine::RectTransform& parent, const std::string& name, engine::Vector2 position, std::string captionKey)
{
    auto& self = Build<CloudButton>(parent, name, Size, position);
    engine::RectTransform& rect = self.Rect();
    rect.SetPivot({0.5f, 0.5f});

    // The status line comes first, so that it is the text a tool reads off the button.
    engine::RectTransform& status = rect.CreateChild("Status");
    status.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    status.SetPivot({0.5f, 0.0f});
    status.SetSizeDelta({0.0f, StatusHeight});
    status.SetAnchoredPosition({0.0f, 6.0f});
    self._status = &AddOutlinedText(status, 32.0f);

    const bool captioned = !captionKey.empty();
    self._icon = &self.AddIcon("Icon", 20.0f, StatusHeight + 8.0f, 20.0f, captioned ? CaptionHeight + 6.0f : 8.0f);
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
    const bool refused = _state != State::Available;
    Frame().SetColor(refused ? RefusedFrame : ActiveFrame);
    // Unaffordable and locked buttons are greyed.
    _icon->SetColor(refused ? GreyedTint : FullTint);
    // A locked tower shows no icon, so that it is not mistaken for one that is only too dear.
    _icon->GetSceneObject().SetActive(_state != State::Locked);
    switch (_state) {
    case State::Available:
    case State::Unaffordable:
        _status->SetText(std::to_string(_price));
        _status->SetColor(refused ? GreyedTint : PriceColor);
        break;
    case State::Locked:
        _status->SetKey("CLOUD_LOCKED");
        _status->SetColor(FullTint);
        break;
    case State::Maxed:
        _status->SetKey("CLOUD_MAXED");
        _status->SetColor(FullTint);
        break;
    }
}

} // namespace gridhold
