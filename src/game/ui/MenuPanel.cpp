#include "game/ui/MenuPanel.h"
#include "game/ui/OutlinedText.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color Backdrop {0.0f, 0.0f, 0.0f, 0.75f};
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
{
    _canvas = &object.AddComponent<engine::UiCanvas>();
    _canvas->SetLocalization(&texts);
    _canvas->SetSortOrder(SortOrder);

    _root = &_canvas->CreateChild("Backdrop");
    _root->Stretch();
    _root->GetSceneObject().AddComponent<engine::UiImage>().SetColor(Backdrop);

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
        _locked = true;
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

void MenuPanel::Open()
{
    _root->GetSceneObject().SetActive(true);
    _locked = false;
}

void MenuPanel::Close()
{
    _locked = true;
    _root->GetSceneObject().SetActive(false);
}

bool MenuPanel::IsOpen() const
{
    return _root->GetSceneObject().IsActiveSelf();
}

} // namespace gridhold
