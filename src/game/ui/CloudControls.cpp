/*
 * Runs two pop-up menus on one canvas: one places a tower on a tile, the other upgrades or sells a
 * tower. Init creates the placement buttons; the Show methods then go through OpenCloud, which
 * admits one menu at a time, remembers its tile and tower, refreshes the buttons and positions the
 * menu. A choice must pass the button's state and the input router before HideCurrentCloud forgets
 * the tile and tower and the request event is raised. The building, upgrading and selling are left
 * to that event's listeners.
 */
#include "game/ui/CloudControls.h"

#include "content/units/Unit.h"
#include "content/units/UnitLevel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "game/app/AppServices.h"
#include "game/input/GameplayCamera.h"
#include "game/input/InputRouter.h"
#include "game/input/SelectorManager.h"
#include "game/map/TileController.h"
#include "game/shell/SoundManager.h"
#include "game/towers/TowerBaseController.h"
#include "game/towers/TowerRules.h"
#include "game/ui/CloudButton.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/ILevelStatus.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/world/CampaignGameContext.h"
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

// Length of a cloud side that holds `buttons` in a line: 32 for none, 182 for one, 344 for two,
// 506 for three. The zero case is tested apart because the unsigned count minus one would wrap
// around.
float SpanOf(std::size_t buttons)
{
    return 2.0f * Padding + static_cast<float>(buttons) * CloudButton::Size + static_cast<float>(buttons > 0 ? buttons - 1 : 0) * Spacing;
}

// The centre of the button at `column` of `row` (rows counted from the top) in a cloud `height`
// units tall.
engine::Vector2 ButtonCentre(std::size_t column, std::size_t row, float height)
{
    // Neighbouring centres lie 162 units apart. In a cloud 344 units tall, column 1 of row 1 is
    // centred at (253, 91).
    const float step = CloudButton::Size + Spacing;
    return {Padding + CloudButton::Size / 2.0f + static_cast<float>(column) * step,
            height - Padding - CloudButton::Size / 2.0f - static_cast<float>(row) * step};
}

// Null outside a level world or while the world has no pool; callers then show a price of 0 or
// skip the range preview.
const UnitSpecsCatalog* SpecsOf(const engine::Component& component)
{
    const LevelWorld* world = LevelWorld::Of(component);
    return world != nullptr && world->Pool() != nullptr ? &world->Pool()->GetUnitSpecs() : nullptr;
}

} // namespace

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
    // Invisible, but the image gives the button an area that can be tapped.
    closeObject.AddComponent<engine::UiImage>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    _subscriptions += closeObject.AddComponent<engine::UiButton>().Clicked.Subscribe([this] { CloseFromBeside(); });
    // Active only while a cloud is open; otherwise it would take the taps meant for the map.
    closeObject.SetActive(false);

    // Sized for no buttons yet; BuildTowerButtons sets the real size once the units are known.
    _placementCloud = &CloudMenu::Create(*_canvas, "PlaceTower", {SpanOf(0), SpanOf(0)});

    // One row of two buttons, 344 by 182 units. This cloud's buttons are fixed, so it is complete
    // before Init.
    _detailsCloud = &CloudMenu::Create(*_canvas, "TowerDetails", {SpanOf(2), SpanOf(1)});
    const float detailsHeight = SpanOf(1);
    _upgradeButton = &CloudButton::Create(_detailsCloud->Rect(), "Upgrade", ButtonCentre(0, 0, detailsHeight), "CLOUD_UPGRADE");
    _upgradeButton->SetIcon("ui_upgrade");
    _sellButton = &CloudButton::Create(_detailsCloud->Rect(), "Sell", ButtonCentre(1, 0, detailsHeight), "CLOUD_SELL");
    _sellButton->SetIcon("ui_sell");
    _subscriptions += _upgradeButton->Button().Clicked.Subscribe([this] { PressUpgrade(); });
    _subscriptions += _sellButton->Button().Clicked.Subscribe([this] { PressSell(); });
}

void CloudControls::Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
                         CampaignGameContext& context)
{
    _defenseUnits = defenseUnits;
    _inputRouter = &inputRouter;
    _level = &level;
    const LevelWorld* world = LevelWorld::Of(*this);
    // Without a level or a world the default rules stay in place.
    if (context.GetLevel() != nullptr && world != nullptr) {
        _rules = TowerRules(*context.GetLevel(), context.GetLevelMode(), world->App().GetCampaignProgress(context));
    }
    // Buttons follow the money only while a cloud shows them; they are refreshed when one opens.
    _subscriptions += level.MoneyChanged().Subscribe([this](int) {
        if (_openCloud != Cloud::None) {
            RefreshButtons();
        }
    });
    BuildTowerButtons();
}

bool CloudControls::IsTowerOffered(const Unit& unit) const
{
    // Units are matched by address, so the caller must pass the very object given to Init, not an
    // equal copy.
    return std::find(_defenseUnits.begin(), _defenseUnits.end(), &unit) != _defenseUnits.end() && _rules.CanBuild(unit);
}

CloudButton* CloudControls::TowerButtonFor(const Unit& unit) const
{
    const auto found = std::find(_defenseUnits.begin(), _defenseUnits.end(), &unit);
    // For an unknown unit the search ends at the list's size, which lies past the last button and
    // gives null.
    const auto index = static_cast<std::size_t>(found - _defenseUnits.begin());
    return index < _towerButtons.size() ? _towerButtons[index] : nullptr;
}

engine::UiButton& CloudControls::CloseButton() const
{
    return *_closeArea->GetSceneObject().GetComponent<engine::UiButton>();
}

void CloudControls::BuildTowerButtons()
{
    const std::vector<const Unit*>& units = _defenseUnits;
    const std::size_t columns = std::min(units.size(), TowerColumns);
    // Rounds up: 3 units fill one row, 4 need two and 7 need three. With fewer than three units
    // the cloud is also narrower, as `columns` shrinks with them.
    const std::size_t rows = (units.size() + TowerColumns - 1) / TowerColumns;
    const float height = SpanOf(rows);
    _placementCloud->SetSize({SpanOf(columns), height});
    for (std::size_t index = 0; index < units.size(); ++index) {
        const Unit& unit = *units[index];
        CloudButton& button = CloudButton::Create(_placementCloud->Rect(), "Tower_" + unit.Id(),
                                                  ButtonCentre(index % TowerColumns, index / TowerColumns, height), {});
        const std::vector<const UnitLevel*> levels = unit.GetLevels();
        // A tower is pictured by its first level; a unit without levels gets no icon.
        if (!levels.empty()) {
            button.SetIcon(levels.front()->Icon());
        }
        // Holding a button previews the tower's range and letting go ends the preview; the click
        // makes the choice. The handlers keep a reference to the unit, so units must outlive this
        // component.
        _subscriptions += button.Button().Clicked.Subscribe([this, &button, &unit] { PressTower(button, unit); });
        _subscriptions += button.Button().Pressed.Subscribe([this, &unit](const engine::PointerEventData&) { ShowRangePreview(unit); });
        _subscriptions += button.Button().Released.Subscribe([this](const engine::PointerEventData&) { HideRangePreview(); });
        // Keeps each button at its unit's index in _defenseUnits, which TowerButtonFor and
        // RefreshButtons rely on. Buttons are only appended, so Init must run once.
        _towerButtons.push_back(&button);
    }
}

bool CloudControls::ShowPlaceTowerCloud(TileController& tile)
{
    // The selector and the event follow only a cloud that really opened; a refused request leaves
    // the current ones untouched.
    if (!OpenCloud(Cloud::PlaceTower, tile, nullptr)) {
        return false;
    }
    _selectors->ShowTileSelector(tile.Position());
    OnPlaceTowerCloudShow.Raise();
    return true;
}

bool CloudControls::ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower)
{
    if (!OpenCloud(Cloud::TowerDetails, tile, &tower)) {
        return false;
    }
    // The selector is drawn with the tower's own current range, unlike the preview, which uses the
    // first level's.
    _selectors->ShowTowerSelector(tower.GetNode().GetPosition().XY(), tower.Range());
    OnUpgradeTowerCloudShow.Raise();
    return true;
}

bool CloudControls::OpenCloud(Cloud cloud, TileController& tile, TowerBaseController* tower)
{
    // A cloud still closing keeps the place of an open one.
    if (_openCloud != Cloud::None || _placementCloud->IsLocked() || _detailsCloud->IsLocked()) {
        return false;
    }
    // Set before the refresh, which reads _cloudTower to fill the upgrade and sell buttons. For a
    // placement cloud the tower is null and those two are skipped.
    _openCloud = cloud;
    _cloudTile = &tile;
    _cloudTower = tower;
    CloudMenu& menu = cloud == Cloud::PlaceTower ? *_placementCloud : *_detailsCloud;
    RefreshButtons();
    PlaceNextTo(menu, tile);
    _closeArea->GetSceneObject().SetActive(true);
    menu.Show();
    return true;
}

void CloudControls::RefreshButtons()
{
    const int money = _level != nullptr ? _level->Money() : 0;
    const UnitSpecsCatalog* specs = SpecsOf(*this);
    const std::vector<const Unit*>& units = _defenseUnits;
    for (std::size_t index = 0; index < _towerButtons.size() && index < units.size(); ++index) {
        CloudButton& button = *_towerButtons[index];
        const Unit& unit = *units[index];
        // The price comes before the state, since the comparison with the money below reads it
        // back from the button.
        button.SetPrice(specs != nullptr ? specs->BuildPrice(unit) : 0);
        // A lock outranks the money: a tower that is not offered shows as locked even when the
        // player could pay for it.
        if (!IsTowerOffered(unit)) {
            button.SetState(CloudButton::State::Locked);
        } else {
            // Having exactly the price is enough.
            button.SetState(money >= button.Price() ? CloudButton::State::Available : CloudButton::State::Unaffordable);
        }
    }
    if (const TowerBaseController* tower = _cloudTower) {
        _upgradeButton->SetPrice(tower->CurrentUpgradePrice());
        // The rules decide first; money matters only for an upgrade they make available.
        switch (UpgradeOfferFor(*tower)) {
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
        // Only the price changes here. The sell button keeps its starting state, Available, as
        // selling costs nothing.
        _sellButton->SetPrice(tower->SellPrice());
    }
}

void CloudControls::PlaceNextTo(CloudMenu& cloud, const TileController& tile)
{
    // Brings the layout up to date before the scale and safe area are read from it.
    _canvas->RefreshLayout();
    const LevelWorld* world = LevelWorld::Of(*this);
    const engine::Camera* camera = world != nullptr && world->Camera() != nullptr ? world->Camera()->GetTargetCamera() : nullptr;
    const float scale = _canvas->GetScaleFactor();
    // The screen works in pixels and the clouds in canvas units, so values are divided by the
    // scale: at a scale of 2, 2000 pixels count as 1000 units. Y runs upwards, so the shorter
    // height below takes the space off the top.
    const engine::Rect& safe = _canvas->GetScreen().SafeArea;
    // Clear of the HUD's top bar, so that lives, money and wave stay in sight while choosing.
    const engine::Rect safeArea {safe.x / scale, safe.y / scale, safe.width / scale,
                                 std::max(safe.height / scale - GameplayHud::TopBarDepth, 0.0f)};
    // Without a camera the tile has no place on the screen; the cloud then goes by the middle of
    // the safe area.
    if (camera == nullptr) {
        cloud.MoveTo(CloudMenu::PlaceNextTo(safeArea.Min() + safeArea.Size() * 0.5f, 0.0f, cloud.Rect().GetSizeDelta(), safeArea));
        return;
    }
    const engine::Vector2 centre = camera->WorldToScreenPoint(tile.Position());
    // A second point half a unit higher in the world, so that the distance handed to the placement
    // follows the camera's zoom.
    const engine::Vector2 top = camera->WorldToScreenPoint(tile.Position() + engine::Vector2 {0.0f, 0.5f});
    cloud.MoveTo(CloudMenu::PlaceNextTo(centre * (1.0f / scale), (top.y - centre.y) / scale, cloud.Rect().GetSizeDelta(), safeArea));
}

void CloudControls::PressTower(const CloudButton& button, const Unit& unit)
{
    if (!button.Accepts()) {
        Refuse(button);
        return;
    }
    // The router comes last in the chain, so it is asked only about a choice that could otherwise
    // go through. If a check fails, the cloud stays open and nothing is raised.
    if (_openCloud != Cloud::PlaceTower || !IsTowerOffered(unit) || _inputRouter == nullptr
        || !_inputRouter->TryRoute(unit.BuildActionId())) {
        return;
    }
    // Taken now, because hiding the cloud clears _cloudTile.
    TileController& tile = *_cloudTile;
    // The cloud reports its closing before the request.
    HideCurrentCloud(true);
    OnPlaceTower.Raise(tile, unit);
}

void CloudControls::PressUpgrade()
{
    if (!_upgradeButton->Accepts()) {
        Refuse(*_upgradeButton);
        return;
    }
    // Kept for the event, as hiding the cloud resets the member. The tower is held in a local for
    // the same reason.
    TileController* tile = _cloudTile;
    if (TowerBaseController* tower = DetailsChoice(&Unit::UpgradeActionId)) {
        HideCurrentCloud(true);
        OnUpgradeTower.Raise(*tower, *tile);
    }
}

void CloudControls::PressSell()
{
    if (!_sellButton->Accepts()) {
        Refuse(*_sellButton);
        return;
    }
    TileController* tile = _cloudTile;
    // Differs from an upgrade only in the action id the router is asked about and the event
    // raised.
    if (TowerBaseController* tower = DetailsChoice(&Unit::SellActionId)) {
        HideCurrentCloud(true);
        OnSellTower.Raise(*tower, *tile);
    }
}

// The tower to act on, or null when the details cloud is not open, the tower has no unit or the
// router turns the action down. `actionId` picks which of the unit's ids is asked about, so
// upgrade and sell share these checks.
TowerBaseController* CloudControls::DetailsChoice(const std::string& (Unit::*actionId)() const)
{
    if (_openCloud != Cloud::TowerDetails || _inputRouter == nullptr) {
        return nullptr;
    }
    const Unit* unit = _cloudTower->GetUnit();
    if (unit == nullptr || !_inputRouter->TryRoute((unit->*actionId)())) {
        return nullptr;
    }
    return _cloudTower;
}

void CloudControls::Refuse(const CloudButton& button)
{
    // The cloud stays open after a refusal, so the player can pick something else.
    SoundManager::Instance(GetEngine()).PlayGUISound(_refusedSound);
    OnChoiceRefused.Raise(button);
}

void CloudControls::CloseFromBeside()
{
    // A cloud still scaling in stays: the tap that opened it may not close it.
    const bool opening = _placementCloud->GetPhase() == CloudMenu::Phase::Opening
                         || _detailsCloud->GetPhase() == CloudMenu::Phase::Opening;
    // The router is asked only once a cloud is known to be open and settled. Without a router a
    // tap beside the cloud does nothing.
    if (!opening && _openCloud != Cloud::None && _inputRouter != nullptr && _inputRouter->TryRoute("hide_cloud")) {
        HideCurrentCloud(false);
    }
}

void CloudControls::HideCurrentCloud(bool withAction)
{
    // The state is cleared before the events go out, so a listener already finds no cloud open.
    // With nothing open, this only resets fields and switches the close area off.
    const Cloud closing = _openCloud;
    _openCloud = Cloud::None;
    _cloudTile = nullptr;
    _cloudTower = nullptr;
    _closeArea->GetSceneObject().SetActive(false);
    if (closing == Cloud::PlaceTower) {
        // The cloud can close while a tower button is still held, so the preview is ended here and
        // not left to the release.
        HideRangePreview();
        _placementCloud->Hide({});
        _selectors->HideTileSelector();
        OnPlaceTowerCloudHide.Raise(withAction);
    } else if (closing == Cloud::TowerDetails) {
        _detailsCloud->Hide({});
        _selectors->HideTowerSelector();
        OnUpgradeTowerCloudHide.Raise(withAction);
    }
}

bool CloudControls::CloseFromBack()
{
    // False tells the caller that there was no cloud to close. While one is open the answer is
    // true even if the router keeps it open, so the back press counts as used.
    if (_openCloud == Cloud::None) {
        return false;
    }
    // Unlike a tap beside the cloud, this closes it even when there is no router.
    if (_inputRouter == nullptr || _inputRouter->TryRoute("hide_cloud")) {
        // No touch closed it, so the map must not swallow the next one.
        HideCurrentCloud(true);
    }
    return true;
}

void CloudControls::HideAll()
{
    // Closes an open cloud as if no choice was made, then clears the selectors, including those
    // shown without a cloud.
    HideCurrentCloud(false);
    _selectors->HideTileSelector();
    _selectors->HideTowerSelector();
    _selectors->HideLockSelector();
    _selectors->HideObjectSelector();
    _selectors->HideUnitSelector();
}

void CloudControls::ShowLockSelector(engine::Vector2 position)
{
    // The selector calls from here to HideUnitSelector pass straight through and leave the open
    // cloud's state alone.
    _selectors->ShowLockSelector(position);
}

void CloudControls::ShowObjectSelector(MapObject& mapObject)
{
    _selectors->ShowObjectSelector(mapObject);
}

void CloudControls::HideObjectSelector()
{
    _selectors->HideObjectSelector();
}

void CloudControls::ShowUnitSelector(EnemyBaseController& enemy)
{
    _selectors->ShowUnitSelector(enemy);
}

void CloudControls::HideUnitSelector()
{
    _selectors->HideUnitSelector();
}

void CloudControls::ShowRangePreview(const Unit& unit)
{
    const UnitSpecsCatalog* specs = SpecsOf(*this);
    // The preview needs the tile of an open placement cloud to centre on, and the catalog for the
    // range.
    if (_cloudTile == nullptr || specs == nullptr || _openCloud != Cloud::PlaceTower) {
        return;
    }
    // Index 0 is the level a new tower starts with. The circle is the same selector the details
    // cloud uses, hence the flag below.
    _selectors->ShowTowerSelector(_cloudTile->Position(), specs->LevelRange(unit, 0));
    _previewing = true;
}

void CloudControls::HideRangePreview()
{
    // Hides the tower selector only if a preview put it there; a stray release must not remove the
    // one that belongs to the details cloud.
    if (_previewing) {
        _selectors->HideTowerSelector();
    }
    _previewing = false;
}

} // namespace gridhold
