#include "game/ui/CloudControls.h"

#include "content/units/Unit.h"
#include "content/units/UnitLevel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "game/app/AppServices.h"
#include "game/input/GameplayCamera.h"
#include "game/input/SelectorManager.h"
#include "game/map/TileController.h"
#include "game/shell/SoundManager.h"
#include "game/towers/TowerBaseController.h"
#include "game/towers/TowerRules.h"
#include "game/ui/CloudButton.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/HeadlessControls.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/ui/ILevelStatus.h"
#include "game/world/IUnitsPool.h"
#include "game/world/LevelWorld.h"

#include <algorithm>
#include <cstddef>

namespace gridhold {

namespace {

constexpr float Padding = 16.0f;
constexpr float Spacing = 12.0f;
// Tower buttons per row of the placement cloud.
constexpr std::size_t TowerColumns = 3;

float SpanOf(std::size_t buttons)
{
    return 2.0f * Padding + static_cast<float>(buttons) * CloudButton::Size + static_cast<float>(buttons > 0 ? buttons - 1 : 0) * Spacing;
}

// The centre of the button at `column` of `row` (rows counted from the top) in a cloud `height`
// units tall.
engine::Vector2 ButtonCentre(std::size_t column, std::size_t row, float height)
{
    const float step = CloudButton::Size + Spacing;
    return {Padding + CloudButton::Size / 2.0f + static_cast<float>(column) * step,
            height - Padding - CloudButton::Size / 2.0f - static_cast<float>(row) * step};
}

const UnitSpecsCatalog* SpecsOf(const engine::Component& component)
{
    const LevelWorld* world = LevelWorld::Of(component);
    return world != nullptr && world->Pool() != nullptr ? &world->Pool()->GetUnitSpecs() : nullptr;
}

} // namespace

CloudControls::CloudControls(HeadlessControls& choices, SelectorManager* rangePreview)
    : _choices(&choices), _rangePreview(rangePreview)
{
    // The level listens to these controls; the choices made in the inner ones are told on, and
    // a cloud they close is drawn closing.
    _subscriptions += _choices->OnPlaceTowerCloudShow.Subscribe([this] { OnPlaceTowerCloudShow.Raise(); });
    _subscriptions += _choices->OnPlaceTowerCloudHide.Subscribe([this](bool withAction) {
        HideRangePreview();
        HideDrawnCloud(*_placementCloud);
        OnPlaceTowerCloudHide.Raise(withAction);
    });
    _subscriptions += _choices->OnUpgradeTowerCloudShow.Subscribe([this] { OnUpgradeTowerCloudShow.Raise(); });
    _subscriptions += _choices->OnUpgradeTowerCloudHide.Subscribe([this](bool withAction) {
        HideDrawnCloud(*_detailsCloud);
        OnUpgradeTowerCloudHide.Raise(withAction);
    });
    _subscriptions += _choices->OnPlaceTower.Subscribe([this](TileController& tile, const Unit& unit) { OnPlaceTower.Raise(tile, unit); });
    _subscriptions += _choices->OnUpgradeTower.Subscribe(
        [this](TowerBaseController& tower, TileController& tile) { OnUpgradeTower.Raise(tower, tile); });
    _subscriptions += _choices->OnSellTower.Subscribe(
        [this](TowerBaseController& tower, TileController& tile) { OnSellTower.Raise(tower, tile); });
}

void CloudControls::OnCreate()
{
    _canvas = &GetSceneObject().AddComponent<engine::UiCanvas>();
    _canvas->SetSortOrder(SortOrder);
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        _canvas->SetLocalization(&world->App().Texts());
    }
    _refusedSound = GetEngine().GetAudio().LoadClip(RefusedSound);
    // Headless runs have no window that starts the interface's pointers: the clouds do.
    engine::UiEventSystem::Instance(GetEngine());

    // Under the clouds, over everything else: a tap beside a cloud lands here.
    _closeArea = &_canvas->CreateChild("CloseCloud");
    _closeArea->Stretch();
    engine::SceneObject& closeObject = _closeArea->GetSceneObject();
    closeObject.AddComponent<engine::UiImage>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    _subscriptions += closeObject.AddComponent<engine::UiButton>().Clicked.Subscribe([this] { CloseFromBeside(); });
    closeObject.SetActive(false);

    _placementCloud = &CloudMenu::Create(*_canvas, "PlaceTower", {SpanOf(0), SpanOf(0)});

    _detailsCloud = &CloudMenu::Create(*_canvas, "TowerDetails", {SpanOf(2), SpanOf(1)});
    const float detailsHeight = SpanOf(1);
    _upgradeButton = &CloudButton::Create(_detailsCloud->Rect(), "Upgrade", ButtonCentre(0, 0, detailsHeight), "CLOUD_UPGRADE");
    _upgradeButton->SetIcon("ui_upgrade");
    _sellButton = &CloudButton::Create(_detailsCloud->Rect(), "Sell", ButtonCentre(1, 0, detailsHeight), "CLOUD_SELL");
    _sellButton->SetIcon("ui_sell");
    _subscriptions += _upgradeButton->Button().Clicked.Subscribe([this] { Press(*_upgradeButton, &HeadlessControls::ChooseUpgrade); });
    _subscriptions += _sellButton->Button().Clicked.Subscribe([this] { Press(*_sellButton, &HeadlessControls::ChooseSell); });
}

void CloudControls::Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
                         CampaignGameContext& context)
{
    _choices->Init(defenseUnits, level, inputRouter, context);
    _level = &level;
    // Buttons follow the money only while a cloud shows them; they are refreshed when one opens.
    _subscriptions += level.MoneyChanged().Subscribe([this](int) {
        if (_choices->OpenCloud() != HeadlessControls::Cloud::None) {
            RefreshButtons();
        }
    });
    BuildTowerButtons();
}

void CloudControls::BuildTowerButtons()
{
    const std::vector<const Unit*>& units = _choices->DefenseUnits();
    const std::size_t columns = std::min(units.size(), TowerColumns);
    const std::size_t rows = (units.size() + TowerColumns - 1) / TowerColumns;
    const float height = SpanOf(rows);
    _placementCloud->SetSize({SpanOf(columns), height});
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Unit& unit = *units[index];
        CloudButton& button = CloudButton::Create(_placementCloud->Rect(), "Tower_" + unit.Id(),
                                                  ButtonCentre(index % TowerColumns, index / TowerColumns, height), {});
        const std::vector<const UnitLevel*> levels = unit.GetLevels();
        if (!levels.empty()) {
            button.SetIcon(levels.front()->Icon());
        }
        _subscriptions += button.Button().Clicked.Subscribe([this, &button, &unit] { PressTower(button, unit); });
        _subscriptions += button.Button().Pressed.Subscribe([this, &unit](const engine::PointerEventData&) { ShowRangePreview(unit); });
        _subscriptions += button.Button().Released.Subscribe([this](const engine::PointerEventData&) { HideRangePreview(); });
        _towerButtons.push_back(&button);
    }
}

bool CloudControls::ShowPlaceTowerCloud(TileController& tile)
{
    // A cloud still closing keeps the place of an open one.
    if (_placementCloud->IsLocked() || _detailsCloud->IsLocked() || !_choices->ShowPlaceTowerCloud(tile)) {
        return false;
    }
    RefreshButtons();
    PlaceNextTo(*_placementCloud, tile);
    _closeArea->GetSceneObject().SetActive(true);
    _placementCloud->Show();
    return true;
}

bool CloudControls::ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower)
{
    if (_placementCloud->IsLocked() || _detailsCloud->IsLocked() || !_choices->ShowTowerDetailsMenu(tile, tower)) {
        return false;
    }
    RefreshButtons();
    PlaceNextTo(*_detailsCloud, tile);
    _closeArea->GetSceneObject().SetActive(true);
    _detailsCloud->Show();
    return true;
}

void CloudControls::RefreshButtons()
{
    const int money = _level != nullptr ? _level->Money() : 0;
    const UnitSpecsCatalog* specs = SpecsOf(*this);
    const std::vector<const Unit*>& units = _choices->DefenseUnits();
    for (std::size_t index = 0; index < _towerButtons.size() && index < units.size(); ++index) {
        CloudButton& button = *_towerButtons[index];
        const Unit& unit = *units[index];
        button.SetPrice(specs != nullptr ? specs->BuildPrice(unit) : 0);
        if (!_choices->IsTowerOffered(unit)) {
            button.SetState(CloudButton::State::Locked);
        } else {
            button.SetState(money >= button.Price() ? CloudButton::State::Available : CloudButton::State::Unaffordable);
        }
    }
    if (const TowerBaseController* tower = _choices->CloudTower()) {
        _upgradeButton->SetPrice(tower->CurrentUpgradePrice());
        switch (_choices->UpgradeOfferFor(*tower)) {
        case TowerRules::UpgradeOffer::Available:
            _upgradeButton->SetState(money >= tower->CurrentUpgradePrice() ? CloudButton::State::Available
                                                                           : CloudButton::State::Unaffordable);
            break;
        case TowerRules::UpgradeOffer::Locked:
            _upgradeButton->SetState(CloudButton::State::Locked);
            break;
        case TowerRules::UpgradeOffer::Maxed:
            _upgradeButton->SetState(CloudButton::State::Maxed);
            break;
        }
        _sellButton->SetPrice(tower->SellPrice());
    }
}

void CloudControls::PlaceNextTo(CloudMenu& cloud, const TileController& tile)
{
    _canvas->RefreshLayout();
    const LevelWorld* world = LevelWorld::Of(*this);
    const engine::Camera* camera = world != nullptr && world->Camera() != nullptr ? world->Camera()->GetTargetCamera() : nullptr;
    const float scale = _canvas->GetScaleFactor();
    const engine::Rect& safe = _canvas->GetScreen().SafeArea;
    const engine::Rect safeArea {safe.x / scale, safe.y / scale, safe.width / scale, safe.height / scale};
    if (camera == nullptr) {
        cloud.MoveTo(CloudMenu::PlaceNextTo(safeArea.Min() + safeArea.Size() * 0.5f, 0.0f, cloud.Rect().GetSizeDelta(), safeArea));
        return;
    }
    const engine::Vector2 centre = camera->WorldToScreenPoint(tile.Position());
    const engine::Vector2 top = camera->WorldToScreenPoint(tile.Position() + engine::Vector2 {0.0f, 0.5f});
    cloud.MoveTo(CloudMenu::PlaceNextTo(centre * (1.0f / scale), (top.y - centre.y) / scale, cloud.Rect().GetSizeDelta(), safeArea));
}

void CloudControls::PressTower(const CloudButton& button, const Unit& unit)
{
    if (!button.Accepts()) {
        Refuse(button);
        return;
    }
    _choices->ChooseTower(unit);
}

void CloudControls::Press(const CloudButton& button, void (HeadlessControls::*choice)())
{
    if (!button.Accepts()) {
        Refuse(button);
        return;
    }
    (_choices->*choice)();
}

void CloudControls::Refuse(const CloudButton& button)
{
    SoundManager::Instance(GetEngine()).PlayGUISound(_refusedSound);
    OnChoiceRefused.Raise(button);
}

void CloudControls::CloseFromBeside()
{
    // A cloud still scaling in stays: the tap that opened it may not close it.
    const bool opening = _placementCloud->GetPhase() == CloudMenu::Phase::Opening
                         || _detailsCloud->GetPhase() == CloudMenu::Phase::Opening;
    if (!opening) {
        _choices->TapBesideCloud();
    }
}

void CloudControls::HideDrawnCloud(CloudMenu& cloud)
{
    _closeArea->GetSceneObject().SetActive(false);
    cloud.Hide({});
}

void CloudControls::HideAll()
{
    HideRangePreview();
    _choices->HideAll();
}

void CloudControls::ShowLockSelector(engine::Vector2 position)
{
    _choices->ShowLockSelector(position);
}

void CloudControls::ShowObjectSelector(MapObject& mapObject)
{
    _choices->ShowObjectSelector(mapObject);
}

void CloudControls::HideObjectSelector()
{
    _choices->HideObjectSelector();
}

void CloudControls::ShowUnitSelector(EnemyBaseController& enemy)
{
    _choices->ShowUnitSelector(enemy);
}

void CloudControls::HideUnitSelector()
{
    _choices->HideUnitSelector();
}

void CloudControls::ShowRangePreview(const Unit& unit)
{
    const TileController* tile = _choices->CloudTile();
    const UnitSpecsCatalog* specs = SpecsOf(*this);
    if (_rangePreview == nullptr || tile == nullptr || specs == nullptr || _choices->OpenCloud() != HeadlessControls::Cloud::PlaceTower) {
        return;
    }
    _rangePreview->ShowTowerSelector(tile->Position(), specs->LevelRange(unit, 0));
    _previewing = true;
}

void CloudControls::HideRangePreview()
{
    if (_previewing && _rangePreview != nullptr) {
        _rangePreview->HideTowerSelector();
    }
    _previewing = false;
}

} // namespace gridhold
