#include "game/ui/MenuPanel.h"
#include "game/ui/OutlinedText.h"

#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color Backdrop {0.0f, 0.0f, 0.0f, MenuPanel::BackdropAlpha};
constexpr engine::Color PanelColor {0.13f, 0.18f, 0.25f, 0.97f};
constexpr engine::Color ButtonColor {0.20f, 0.42f, 0.62f, 1.0f};

constexpr float Padding = 40.0f;
constexpr float TitleHeight = 90.0f;
constexpr float ButtonHeight = 110.0f;
constexpr float ButtonWidth = 300.0f;
constexpr float ButtonSpacing = 30.0f;

float PanelHeight(int lines)
{
    return Padding + TitleHeight + static_cast<float>(lines) * MenuPanel::LineHeight + Padding + ButtonHeight + Padding;
}

} // namespace

MenuPanel::MenuPanel(engine::SceneObject& object, const engine::Localization& texts, const std::string& titleKey, int lines)
    : _engine(object.GetEngine())
{
    _canvas = &object.AddComponent<engine::UiCanvas>();
    _canvas->SetLocalization(&texts);
    _canvas->SetSortOrder(SortOrder);

    _root = &_canvas->CreateChild("Backdrop");
    _root->Stretch();
    _backdrop = &_root->GetSceneObject().AddComponent<engine::UiImage>();
    _backdrop->SetColor(Backdrop);
    _group = &_root->GetSceneObject().AddComponent<engine::CanvasGroup>();

    _panel = &_root->CreateChild("Panel");
    _panel->Place({0.5f, 0.5f}, {Width, PanelHeight(lines)});
    _panel->GetSceneObject().AddComponent<engine::UiImage>().SetColor(PanelColor);

    engine::RectTransform& title = _panel->CreateChild("Title");
    title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetSizeDelta({0.0f, TitleHeight});
    title.SetAnchoredPosition({0.0f, -Padding});
    _title = &AddOutlinedText(title, 64.0f);
    _title->SetKey(titleKey);

    _root->GetSceneObject().SetActive(false);
}

MenuPanel::~MenuPanel()
{
    _engine.GetTweens().Cancel(this);
}

float MenuPanel::NextLineTop(int lines)
{
    const float top = -(Padding + TitleHeight + static_cast<float>(_linesUsed) * LineHeight);
    _linesUsed += lines;
    return top;
}

engine::UiText& MenuPanel::AddLine(int lines)
{
    const float top = NextLineTop(lines);
    engine::RectTransform& line = _panel->CreateChild("Line" + std::to_string(_linesUsed));
    line.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    line.SetPivot({0.5f, 1.0f});
    line.SetSizeDelta({-2.0f * Padding, static_cast<float>(lines) * LineHeight});
    line.SetAnchoredPosition({0.0f, top});
    engine::UiText& text = AddOutlinedText(line, 40.0f);
    text.SetWrapping(true);
    return text;
}

std::vector<engine::RectTransform*> MenuPanel::AddIconRow(int count, float size)
{
    const int lines = static_cast<int>(std::ceil(size / LineHeight));
    const float top = NextLineTop(lines);
    std::vector<engine::RectTransform*> icons;
    const float step = size + ButtonSpacing;
    const float first = -step * static_cast<float>(count - 1) / 2.0f;
    for (int index = 0; index < count; ++index) {
        engine::RectTransform& icon = _panel->CreateChild("Icon" + std::to_string(index));
        icon.Place({0.5f, 1.0f}, {size, size}, {first + step * static_cast<float>(index), top - static_cast<float>(lines) * LineHeight / 2.0f});
        icon.SetPivot({0.5f, 0.5f});
        icon.GetSceneObject().AddComponent<engine::UiImage>().SetRaycastTarget(false);
        icons.push_back(&icon);
    }
    return icons;
}

engine::UiButton& MenuPanel::AddButton(const std::string& name, const std::string& captionKey, std::function<void()> press)
{
    engine::RectTransform& rect = _panel->CreateChild(name);
    engine::SceneObject& object = rect.GetSceneObject();
    object.AddComponent<engine::UiImage>().SetColor(ButtonColor);
    auto& button = object.AddComponent<engine::UiButton>();
    _subscriptions += button.Clicked.Subscribe([this, press = std::move(press)] {
        if (_locked) {
            return;
        }
        SetLocked(true);
        press();
    });
    engine::RectTransform& caption = rect.CreateChild("Caption");
    caption.Stretch();
    AddOutlinedText(caption, 44.0f).SetKey(captionKey);
    _buttons.push_back(&button);
    LayOutButtons();
    return button;
}

void MenuPanel::LayOutButtons()
{
    const float step = ButtonWidth + ButtonSpacing;
    const float first = -step * static_cast<float>(_buttons.size() - 1) / 2.0f;
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        auto* rect = _buttons[index]->GetSceneObject().GetComponent<engine::RectTransform>();
        rect->Place({0.5f, 0.0f}, {ButtonWidth, ButtonHeight},
                    {first + step * static_cast<float>(index), Padding + ButtonHeight / 2.0f});
        rect->SetPivot({0.5f, 0.5f});
    }
}

void MenuPanel::Open(std::function<void()> shown)
{
    _root->GetSceneObject().SetActive(true);
    SetLocked(true);
    Animate(0.0f, 1.0f, [this, shown = std::move(shown)] {
        SetLocked(false);
        if (shown) {
            shown();
        }
    });
}

void MenuPanel::Close(std::function<void()> hidden)
{
    SetLocked(true);
    Animate(_shown, 0.0f, [this, hidden = std::move(hidden)] {
        _root->GetSceneObject().SetActive(false);
        if (hidden) {
            hidden();
        }
    });
}

void MenuPanel::HideAtOnce()
{
    _engine.GetTweens().Cancel(this);
    SetLocked(true);
    ShowShare(0.0f);
    _root->GetSceneObject().SetActive(false);
}

void MenuPanel::Animate(float from, float to, std::function<void()> done)
{
    engine::TweenManager& tweens = _engine.GetTweens();
    tweens.Cancel(this);
    ShowShare(from);
    tweens.To(this, from, to, AnimationTime, [this](float share) { ShowShare(share); }).SetIgnoreTimeScale().OnComplete(std::move(done));
}

void MenuPanel::ShowShare(float shown)
{
    _shown = shown;
    _backdrop->SetColor({Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a * shown});
    // The panel comes down from just above the screen to the middle.
    const float above = engine::UiCanvas::ReferenceHeight / 2.0f + _panel->GetSizeDelta().y / 2.0f;
    _panel->SetAnchoredPosition({0.0f, above * (1.0f - shown)});
}

void MenuPanel::SetLocked(bool locked)
{
    _locked = locked;
    // A locked menu's buttons take no press; its backdrop still takes every tap.
    _group->SetInteractable(!locked);
}

bool MenuPanel::IsOpen() const
{
    return _root->GetSceneObject().IsActiveSelf();
}

} // namespace gridhold
