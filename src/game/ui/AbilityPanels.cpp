#include "game/ui/AbilityPanels.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/DrawnAbilityButton.h"
#include "game/ui/DrawnBoosterButton.h"
#include "game/ui/HeadlessHud.h"
#include "game/ui/OutlinedText.h"

#include <algorithm>
#include <cstddef>

namespace gridhold {

namespace {

constexpr engine::Color PanelColor {0.05f, 0.07f, 0.1f, 0.6f};
constexpr engine::Color ToggleColor {0.12f, 0.16f, 0.22f, 0.85f};
constexpr engine::Color ToggleOpenColor {0.95f, 0.66f, 0.16f, 0.95f};
constexpr float Margin = 24.0f;
constexpr float Gap = 16.0f;
constexpr float PanelPadding = 12.0f;
constexpr float CaptionHeight = 44.0f;
// Wide enough for the caption in every language, even over a single booster.
constexpr float MinPanelWidth = 300.0f;

engine::UiImage& AddIcon(engine::RectTransform& parent, const char* name, const char* sprite, float inset)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Stretch(inset, inset, inset, inset);
    auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

float RowOffset(std::size_t index, float size)
{
    return static_cast<float>(index) * (size + Gap);
}

} // namespace

AbilityPanels::AbilityPanels(const engine::Localization& texts, HeadlessHud& choices) : _texts(texts), _choices(choices) {}

void AbilityPanels::OnCreate()
{
    auto& canvas = GetSceneObject().AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&_texts);
    engine::RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<engine::SafeAreaFitter>();

    _abilityRow = &safe.CreateChild("Abilities");
    _abilityRow->SetPivot({0.0f, 0.0f});
    _abilityRow->Place({0.0f, 0.0f}, {0.0f, DrawnAbilityButton::Size}, {Margin, Margin});

    engine::RectTransform& toggle = safe.CreateChild("BoostersToggle");
    toggle.SetPivot({1.0f, 0.0f});
    toggle.Place({1.0f, 0.0f}, {ToggleSize, ToggleSize}, {-Margin, Margin});
    _toggleFrame = &toggle.GetSceneObject().AddComponent<engine::UiImage>();
    _toggle = &toggle.GetSceneObject().AddComponent<engine::UiButton>();
    _openIcon = &AddIcon(toggle, "Open", "ui_boosters", 22.0f);
    _closeIcon = &AddIcon(toggle, "Close", "ui_close", 30.0f);
    _subscriptions += _toggle->Clicked.Subscribe([this] { _choices.GetBoostersPanel().PressPanelButton(); });

    // Folds out to the left of the toggle, its caption above the buttons.
    _boosterPanel = &safe.CreateChild("Boosters");
    _boosterPanel->SetPivot({1.0f, 0.0f});
    _boosterPanel->Place({1.0f, 0.0f}, {2.0f * PanelPadding, DrawnBoosterButton::Size + CaptionHeight + 2.0f * PanelPadding},
                         {-Margin - ToggleSize - Gap, Margin});
    auto& backdrop = _boosterPanel->GetSceneObject().AddComponent<engine::UiImage>();
    backdrop.SetColor(PanelColor);
    engine::RectTransform& caption = _boosterPanel->CreateChild("Caption");
    caption.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    caption.SetPivot({0.5f, 1.0f});
    caption.SetSizeDelta({0.0f, CaptionHeight});
    caption.SetAnchoredPosition({0.0f, -PanelPadding / 2.0f});
    AddOutlinedText(caption, 34.0f).SetKey("HUD_BOOSTERS");
    ShowPanelState();
}

IAbilityButton& AbilityPanels::AddAbility(const Ability& ability, AbilityTimer& abilityTimer)
{
    IAbilityButton& button = _choices.AddAbility(ability, abilityTimer);
    HeadlessAbilityButton& choice = *_choices.AbilityButtons().back();
    _abilityButtons.push_back(&DrawnAbilityButton::Create(*_abilityRow, {RowOffset(_abilityButtons.size(), DrawnAbilityButton::Size), 0.0f},
                                                          choice, abilityTimer));
    _abilityRow->SetSizeDelta({RowOffset(_abilityButtons.size(), DrawnAbilityButton::Size) - Gap, DrawnAbilityButton::Size});
    return button;
}

IBoosterButton& AbilityPanels::AddBooster(const Booster& booster, int count)
{
    IBoosterButton& button = _choices.AddBooster(booster, count);
    HeadlessBoosterButton& choice = *_choices.BoosterButtons().back();
    _boosterButtons.push_back(
        &DrawnBoosterButton::Create(*_boosterPanel, {PanelPadding + RowOffset(_boosterButtons.size(), DrawnBoosterButton::Size), PanelPadding}, choice));
    const float width = 2.0f * PanelPadding + RowOffset(_boosterButtons.size(), DrawnBoosterButton::Size) - Gap;
    _boosterPanel->SetSizeDelta({std::max(width, MinPanelWidth), _boosterPanel->GetSizeDelta().y});
    return button;
}

IBoostersPanel& AbilityPanels::GetBoostersPanel()
{
    return _choices.GetBoostersPanel();
}

void AbilityPanels::OnUpdate()
{
    ShowPanelState();
}

void AbilityPanels::ShowPanelState()
{
    const HeadlessBoostersPanel& panel = _choices.GetBoostersPanel();
    const bool open = panel.IsActive();
    _toggle->GetSceneObject().SetActive(panel.IsPanelButtonShown());
    _toggleFrame->SetColor(open ? ToggleOpenColor : ToggleColor);
    _openIcon->GetSceneObject().SetActive(!open);
    _closeIcon->GetSceneObject().SetActive(open);
    _boosterPanel->GetSceneObject().SetActive(open && !_boosterButtons.empty());
}

} // namespace gridhold
