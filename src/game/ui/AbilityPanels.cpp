/*
 * Lays out two bottom corners of a canvas: ability buttons in a row growing right from the lower
 * left, and a booster panel growing left beside its toggle at the lower right. OnCreate makes the
 * containers and must run before a button is added, since the Add methods parent to them. Show,
 * Hide, SwitchState and AddBooster end in ShowPanelState, which derives the visuals from the open
 * flag and the booster list. A tap on the toggle only raises an event; its listener decides what
 * opens.
 */
#include "game/ui/AbilityPanels.h"

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/BoosterButton.h"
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

// The image takes no raycast, so a tap on the icon lands on its parent's button.
engine::UiImage& AddIcon(engine::RectTransform& parent, const char* name, const char* sprite, float inset)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Stretch(inset, inset, inset, inset);
    auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

// Left edge of the slot at `index`: for 132 unit buttons the slots start at 0, 148 and 296. Given
// the number of buttons, it is the row's width plus one trailing gap, which the callers take off.
float RowOffset(std::size_t index, float size)
{
    return static_cast<float>(index) * (size + Gap);
}

} // namespace

void AbilityPanels::OnCreate()
{
    auto& canvas = GetSceneObject().AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&_texts);
    engine::RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<engine::SafeAreaFitter>();

    _abilityRow = &safe.CreateChild("Abilities");
    _abilityRow->SetPivot({0.0f, 0.0f});
    _abilityRow->Place({0.0f, 0.0f}, {0.0f, AbilityButton::Size}, {Margin, Margin});

    engine::RectTransform& toggle = safe.CreateChild("BoostersToggle");
    toggle.SetPivot({1.0f, 0.0f});
    toggle.Place({1.0f, 0.0f}, {ToggleSize, ToggleSize}, {-Margin, Margin});
    _toggleFrame = &toggle.GetSceneObject().AddComponent<engine::UiImage>();
    _toggle = &toggle.GetSceneObject().AddComponent<engine::UiButton>();
    _openIcon = &AddIcon(toggle, "Open", "ui_boosters", 22.0f);
    _closeIcon = &AddIcon(toggle, "Close", "ui_close", 30.0f);
    _subscriptions += _toggle->Clicked.Subscribe([this] { OnPanelButtonClicked.Raise(); });

    // Folds out to the left of the toggle, its caption above the buttons.
    _boosterPanel = &safe.CreateChild("Boosters");
    // With the pivot at the lower right, a wider panel grows to the left and keeps its gap to the
    // toggle.
    _boosterPanel->SetPivot({1.0f, 0.0f});
    _boosterPanel->Place({1.0f, 0.0f}, {2.0f * PanelPadding, BoosterButton::Size + CaptionHeight + 2.0f * PanelPadding},
                         {-Margin - ToggleSize - Gap, Margin});
    auto& backdrop = _boosterPanel->GetSceneObject().AddComponent<engine::UiImage>();
    backdrop.SetColor(PanelColor);
    // The panel shows; a tap on it beside its buttons still reaches the map beneath, as on the
    // HUD's bar.
    backdrop.SetRaycastTarget(false);
    engine::RectTransform& caption = _boosterPanel->CreateChild("Caption");
    caption.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    caption.SetPivot({0.5f, 1.0f});
    caption.SetSizeDelta({0.0f, CaptionHeight});
    // The caption spans 6 to 50 units below the panel's top; the buttons reach up to 56 below it
    // (12 + 132 of the panel's 200).
    caption.SetAnchoredPosition({0.0f, -PanelPadding / 2.0f});
    AddOutlinedText(caption, 34.0f).SetKey("HUD_BOOSTERS");
    ShowPanelState();
}

IAbilityButton& AbilityPanels::AddAbility(const Ability& ability, AbilityTimer& abilityTimer)
{
    // The count before the push is the new button's slot; after it, the count sets the row's
    // width.
    AbilityButton& button = AbilityButton::Create(*_abilityRow, {RowOffset(_abilityButtons.size(), AbilityButton::Size), 0.0f},
                                                  ability, abilityTimer);
    _abilityButtons.push_back(&button);
    _abilityRow->SetSizeDelta({RowOffset(_abilityButtons.size(), AbilityButton::Size) - Gap, AbilityButton::Size});
    return button;
}

IBoosterButton& AbilityPanels::AddBooster(const Booster& booster, int count)
{
    BoosterButton& button = BoosterButton::Create(
        *_boosterPanel, {PanelPadding + RowOffset(_boosterButtons.size(), BoosterButton::Size), PanelPadding}, booster, count);
    _boosterButtons.push_back(&button);
    // One booster needs 12 + 132 + 12 = 156 units and gets the minimum of 300; two need 304 and
    // set the width themselves.
    const float width = 2.0f * PanelPadding + RowOffset(_boosterButtons.size(), BoosterButton::Size) - Gap;
    _boosterPanel->SetSizeDelta({std::max(width, MinPanelWidth), _boosterPanel->GetSizeDelta().y});
    // The first booster makes a panel that is already open appear.
    ShowPanelState();
    return button;
}

void AbilityPanels::Show()
{
    _isActive = true;
    ShowPanelState();
}

void AbilityPanels::Hide()
{
    _isActive = false;
    ShowPanelState();
}

void AbilityPanels::SwitchState()
{
    _isActive = !_isActive;
    ShowPanelState();
}

void AbilityPanels::HidePanelButton()
{
    // Leaves the open flag and the panel itself as they are.
    _toggle->GetSceneObject().SetActive(false);
}

bool AbilityPanels::IsPanelButtonShown() const
{
    return _toggle->GetSceneObject().IsActiveSelf();
}

void AbilityPanels::ShowPanelState()
{
    _toggleFrame->SetColor(_isActive ? ToggleOpenColor : ToggleColor);
    _openIcon->GetSceneObject().SetActive(!_isActive);
    _closeIcon->GetSceneObject().SetActive(_isActive);
    // Without boosters an open panel stays hidden, while the toggle still wears its open look.
    _boosterPanel->GetSceneObject().SetActive(_isActive && !_boosterButtons.empty());
}

} // namespace gridhold
