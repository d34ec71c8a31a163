/*
 * Builds the HUD's tree in OnCreate, fills in the level's values in Init and then follows the
 * level through subscriptions. Init writes to labels and messages that OnCreate makes, so it must
 * come second. A wave change goes through UpdateWaveLabel, which keeps the counter, the banner and
 * both warnings in step. Speed and game state are stored first and painted by ShowSpeedAndState,
 * so they may arrive at any time. Clicks pass the input flag in Press before they become public
 * events, and ability and booster calls are handed on to the panels.
 */
#include "game/ui/GameplayHud.h"

#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "game/ui/CharacterBriefing.h"
#include "game/ui/ILevelStatus.h"
#include "game/ui/NewWaveController.h"
#include "game/ui/OutlinedText.h"
#include "game/ui/WaveMessage.h"
#include "game/waves/Scenario.h"
#include "game/world/LevelWorld.h"

#include <tuple>

namespace gridhold {
namespace {

constexpr engine::Color NormalColor {0.12f, 0.16f, 0.22f, 0.85f};
constexpr engine::Color SelectedColor {0.95f, 0.66f, 0.16f, 0.95f};
constexpr engine::Color PanelColor {0.05f, 0.07f, 0.1f, 0.6f};
constexpr engine::Color TextColor {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float Margin = GameplayHud::EdgeMargin;
constexpr float ButtonGap = 20.0f;
constexpr float BarHeight = 110.0f;
constexpr float StatFontSize = 56.0f;

engine::UiText& AddLabel(engine::RectTransform& rect, float fontSize, const engine::Color& color)
{
    engine::UiText& text = AddOutlinedText(rect, fontSize);
    text.SetColor(color);
    return text;
}

} // namespace

GameplayHud::GameplayHud(const engine::Localization& texts, IAbilitiesHud& abilities) : _texts(texts), _abilities(abilities) {}

void GameplayHud::OnCreate()
{
    auto& canvas = GetSceneObject().AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&_texts);
    canvas.SetSortOrder(SortOrder);
    engine::RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<engine::SafeAreaFitter>();

    engine::RectTransform& stats = safe.CreateChild("Stats");
    stats.SetPivot({0.0f, 1.0f});
    // Hung from the safe area's upper-left corner, the bar covers 24 to 134 units below the top
    // edge.
    stats.Place({0.0f, 1.0f}, {900.0f, BarHeight}, {Margin, -Margin});
    auto& backdrop = stats.GetSceneObject().AddComponent<engine::UiImage>();
    backdrop.SetColor(PanelColor);
    // The bar shows; taps on it still reach the map beneath.
    backdrop.SetRaycastTarget(false);
    // The offsets here must fit AddStat's layout of an 80 icon, a gap of 10 and the text. Lives
    // take 10 to 250 (text from 100), money takes 260 to 550 (text from 350), and the wave counter
    // runs from 570 to 900, the bar's full width.
    _lifeLabel = &AddStat(stats, "Lives", "booster_lifes", 10.0f, 150.0f);
    _moneyLabel = &AddStat(stats, "Money", "booster_money", 260.0f, 200.0f);
    engine::RectTransform& wave = stats.CreateChild("Wave");
    wave.SetPivot({0.0f, 0.5f});
    wave.Place({0.0f, 0.5f}, {330.0f, BarHeight}, {570.0f, 0.0f});
    _waveLabel = &AddLabel(wave, StatFontSize, TextColor);
    _waveLabel->SetAlignment(engine::UiText::HorizontalAlignment::Left);

    engine::RectTransform& buttons = safe.CreateChild("Buttons");
    buttons.Stretch();
    // Slots count from the right edge inwards, so settings sits in the corner.
    _settingsButton = &AddButton(buttons, "Settings", "ui_settings", 0);
    _speedButton = &AddButton(buttons, "Speed", "ui_speed", 1);
    _pauseButton = &AddButton(buttons, "Pause", "ui_pause", 2);
    // The handler passes the event itself, so Press reads the input flag at the moment of the
    // click.
    _subscriptions += _pauseButton->Clicked.Subscribe([this] { Press(OnPause); });
    _subscriptions += _speedButton->Clicked.Subscribe([this] { Press(OnChangeSpeed); });
    _subscriptions += _settingsButton->Clicked.Subscribe([this] { Press(OnShowSettings); });
    // Paints whatever speed and state were stored while there were no buttons to show them.
    ShowSpeedAndState();

    AddMessages(safe);
}

engine::UiText& GameplayHud::AddStat(engine::RectTransform& parent, const char* name, const char* icon, float left, float width)
{
    constexpr float IconSize = 80.0f;
    engine::RectTransform& image = parent.CreateChild(std::string(name) + "Icon");
    image.SetPivot({0.0f, 0.5f});
    image.Place({0.0f, 0.5f}, {IconSize, IconSize}, {left, 0.0f});
    auto& picture = image.GetSceneObject().AddComponent<engine::UiImage>();
    picture.SetSprite(icon);
    picture.SetRaycastTarget(false);
    engine::RectTransform& value = parent.CreateChild(name);
    value.SetPivot({0.0f, 0.5f});
    value.Place({0.0f, 0.5f}, {width, BarHeight}, {left + IconSize + 10.0f, 0.0f});
    engine::UiText& label = AddLabel(value, StatFontSize, TextColor);
    label.SetAlignment(engine::UiText::HorizontalAlignment::Left);
    return label;
}

engine::UiButton& GameplayHud::AddButton(engine::RectTransform& parent, const char* name, const char* icon, int slot)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.SetPivot({1.0f, 1.0f});
    // Each slot moves 140 units left, the button's 120 plus the gap of 20: the right edges lie 24,
    // 164 and 304 units from the safe area's right.
    rect.Place({1.0f, 1.0f}, {ButtonSize, ButtonSize}, {-Margin - static_cast<float>(slot) * (ButtonSize + ButtonGap), -Margin});
    // The background must sit on the button's own object, because SetSelected and IsSelected look
    // for the image there. The icon is on a child and keeps its colour.
    rect.GetSceneObject().AddComponent<engine::UiImage>().SetColor(NormalColor);
    engine::RectTransform& iconRect = rect.CreateChild("Icon");
    iconRect.Stretch(18.0f, 18.0f, 18.0f, 18.0f);
    auto& picture = iconRect.GetSceneObject().AddComponent<engine::UiImage>();
    picture.SetSprite(icon);
    picture.SetRaycastTarget(false);
    return rect.GetSceneObject().AddComponent<engine::UiButton>();
}

void GameplayHud::AddMessages(engine::RectTransform& safe)
{
    // The warnings slide down from above the window to just below the top bar; their markers
    // stay there, beside the wave counter. The briefing comes down below them.
    constexpr float WarningTop = Margin + BarHeight + 16.0f;
    constexpr float WarningHidden = WaveMessage::LargeSize.y + 20.0f;
    // Each tuple carries the address of a member pointer, so the loop body can fill both members.
    for (auto [message, name, key, icon] :
         {std::tuple {&_planeMessage, "PlaneWarning", "GAMEPLAY_PLANE_WAVE_INDICATOR", "ability_airplane"},
          std::tuple {&_energyMessage, "EnergyWarning", "GAMEPLAY_ENERGY_WAVE_INDICATOR", "enemy_shield"}}) {
        *message = &safe.CreateChild(name).GetSceneObject().AddComponent<WaveMessage>(_texts, key, icon, WarningHidden,
                                                                                       -WarningTop);
    }

    constexpr engine::Vector2 BriefingSize {1000.0f, 180.0f};
    engine::RectTransform& briefing = safe.CreateChild("Briefing");
    briefing.SetPivot({0.5f, 1.0f});
    briefing.Place({0.5f, 1.0f}, BriefingSize);
    // Hidden, the panel's top is 180 + 20 = 200 units up, which leaves its lower edge 20 above the
    // safe area. At rest it leaves 20 units below a large warning.
    _briefing = &briefing.GetSceneObject().AddComponent<CharacterBriefing>(
        BriefingSize.y + 20.0f, -(WarningTop + WaveMessage::LargeSize.y + 20.0f));

    engine::RectTransform& banner = safe.CreateChild("NewWave");
    banner.Place({0.5f, 0.5f}, {1200.0f, 160.0f}, {0.0f, 140.0f});
    _newWave = &banner.GetSceneObject().AddComponent<NewWaveController>();
}

// A second call would add a second set of subscriptions beside the first.
void GameplayHud::Init(ILevelStatus& level, Scenario* scenario)
{
    // The total and the prefix are set before the first UpdateWaveLabel below, which reads both.
    _totalWaves = scenario != nullptr ? scenario->TotalWavesCount() : 0;
    _wavePrefix = _texts.Translate("GAMEPLAY_WAVE_INFO") + " ";
    // The current values are written by hand because the events tell only of later changes.
    _moneyLabel->SetText(std::to_string(level.Money()));
    _lifeLabel->SetText(std::to_string(level.Lifes()));
    UpdateWaveLabel(scenario != nullptr ? scenario->CurrentWaveIndex() : 0);
    _subscriptions += level.MoneyChanged().Subscribe([this](int money) { _moneyLabel->SetText(std::to_string(money)); });
    _subscriptions += level.LifesChanged().Subscribe([this](int lifes) { _lifeLabel->SetText(std::to_string(lifes)); });
    if (scenario != nullptr) {
        _subscriptions += scenario->OnWaveChanged.Subscribe([this](int waveIndex) { UpdateWaveLabel(waveIndex); });
    }
    // Hides the banner the first wave label showed: the level has not begun its waves yet.
    _newWave->Init(_texts);
    // Without a level world the banner keeps the colour it has.
    if (const LevelWorld* world = LevelWorld::Of(*this)) {
        _newWave->SetColor(world->Map().TextColor);
    }
}

void GameplayHud::UpdateWaveLabel(int waveIndex)
{
    // Wave indices start at 0 and the player's numbers at 1: index 2 of 10 reads "3/10" after the
    // prefix. The banner takes the player's number too, while the warnings below take the raw
    // index.
    _waveLabel->SetText(_wavePrefix + std::to_string(waveIndex + 1) + "/" + std::to_string(_totalWaves));
    _newWave->Show(waveIndex + 1);
    _planeMessage->Refresh(waveIndex);
    _energyMessage->Refresh(waveIndex);
}

void GameplayHud::Press(engine::Event<>& event)
{
    if (_isEnabled) {
        event.Raise();
    }
}

// The background colour is the only record of the selection; IsSelected reads it back.
void GameplayHud::SetSelected(engine::UiButton& button, bool selected)
{
    button.GetSceneObject().GetComponent<engine::UiImage>()->SetColor(selected ? SelectedColor : NormalColor);
}

bool GameplayHud::IsSelected(const engine::UiButton& button) const
{
    // Exact comparison works because SetSelected writes this same constant.
    return button.GetSceneObject().GetComponent<engine::UiImage>()->GetColor() == SelectedColor;
}

void GameplayHud::SetGamePlaySpeed(float gameSpeed)
{
    _gameSpeed = gameSpeed;
    ShowSpeedAndState();
}

void GameplayHud::SetGameState(GameState gameState)
{
    _gameState = gameState;
    ShowSpeedAndState();
}

void GameplayHud::ShowSpeedAndState()
{
    // The level controller may report before the tree is built (it is made while the HUD builds).
    if (_pauseButton != nullptr) {
        // Normal speed, 1, leaves the button unlit; anything faster lights it.
        SetSelected(*_speedButton, _gameSpeed > 1.0f);
        SetSelected(*_pauseButton, _gameState == GameState::Paused);
    }
}

void GameplayHud::ShowBriefing(const std::string& text, bool autoHide)
{
    _briefing->ShowBriefing(text);
    // Drops the deadline of an earlier briefing. Otherwise one shown at second 10 with autoHide
    // would close a lasting one shown at second 12 when second 15 came.
    _briefingHideAt.reset();
    if (autoHide) {
        // Unscaled time lets the briefing run out even while the game is paused or sped up.
        _briefingHideAt = GetTime().UnscaledTime() + BriefingAutoHideSeconds;
    }
}

void GameplayHud::HideBriefing()
{
    _briefing->HideBriefing();
    _briefingHideAt.reset();
}

bool GameplayHud::IsBriefingShown() const
{
    return _briefing->IsActive();
}

void GameplayHud::ShowPlaneIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout)
{
    _planeMessage->Show(waveIndex, startPosX, messageDuration, startTimeout);
}

void GameplayHud::ShowEnergyIndicator(int waveIndex, float startPosX, float messageDuration, float startTimeout)
{
    _energyMessage->Show(waveIndex, startPosX, messageDuration, startTimeout);
}

void GameplayHud::OnUpdate()
{
    // An empty deadline means the briefing stays until it is hidden by a call. HideBriefing clears
    // the deadline, so this fires once for each automatic briefing.
    if (_briefingHideAt && GetTime().UnscaledTime() >= *_briefingHideAt) {
        HideBriefing();
    }
}

IAbilityButton& GameplayHud::AddAbility(const Ability& ability, AbilityTimer& abilityTimer)
{
    return _abilities.AddAbility(ability, abilityTimer);
}

IBoosterButton& GameplayHud::AddBooster(const Booster& booster, int count)
{
    return _abilities.AddBooster(booster, count);
}

IBoostersPanel& GameplayHud::GetBoostersPanel()
{
    return _abilities.GetBoostersPanel();
}

} // namespace gridhold
