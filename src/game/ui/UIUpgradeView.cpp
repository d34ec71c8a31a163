#include "game/ui/UIUpgradeView.h"

#include "content/abilities/Ability.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/Side.h"
#include "content/research/IUpgradable.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/research/UpgradeTree.h"
#include "content/units/Unit.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/app/AppServices.h"
#include "game/input/InputRouter.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UIUpgradeButton.h"
#include "game/ui/UpgradeTexts.h"
#include "game/world/CampaignGameContext.h"


namespace gridhold {

namespace mw = menu_widgets;

namespace {

// Serves both as the panel's size and as the area BuildTree divides into cells, so the two stay
// matched.
constexpr engine::Vector2 TreeSize {840.0f, 760.0f};
constexpr float DotSpacing = 30.0f;

UIToggle& AddToggle(engine::RectTransform& parent, const std::string& name, const std::string& text, engine::Vector2 position,
                    engine::Vector2 size, UIToggleGroup& group)
{
    // The caption key is left empty because item names arrive already translated; the tabs set
    // their own key afterwards.
    auto& toggle = mw::AddButton<UIToggle>(parent, name, {0.5f, 1.0f}, size, position, "");
    mw::CaptionOf(toggle).SetText(text);
    // The empty sizes make a state change recolour the toggle without resizing it.
    toggle.SetView(toggle.GetSceneObject().GetComponent<engine::UiImage>(), {mw::ButtonColor, {}}, {mw::SelectedColor, {}},
                   {mw::LockedColor, {}});
    toggle.SetToggleGroup(&group);
    return toggle;
}

} // namespace

UIUpgradeView& UIUpgradeView::Create(engine::RectTransform& area, AppServices& app, UIPopupManager& popups)
{
    auto& view = area.GetSceneObject().AddComponent<UIUpgradeView>();
    view._app = &app;
    view._popups = &popups;
    std::vector<const IUpgradable*> towers;
    std::vector<const IUpgradable*> abilities;
    // Without a side both lists stay empty, and Build makes the screen with empty columns.
    if (const Side* side = app.GetGame().GetContext()->GetSide()) {
        towers.assign(side->DefenseUnits().begin(), side->DefenseUnits().end());
        abilities.assign(side->SpecialUnits().begin(), side->SpecialUnits().end());
    }
    view._towers = towers;
    view._abilities = abilities;
    // Must follow the assignments above: Build reads the two lists, and the trees need _app for
    // the progress record.
    view.Build(area);
    return view;
}

// Looked up anew on each call. It needs a current game context that has campaign progress, since
// both are dereferenced directly.
CampaignProgress& UIUpgradeView::Record() const
{
    return *_app->GetCampaignProgress(*_app->GetGame().GetContext());
}

void UIUpgradeView::Build(engine::RectTransform& area)
{
    engine::RectTransform& left = area.CreateChild("Items");
    left.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    left.SetPivot({0.0f, 0.5f});
    left.SetSizeDelta({420.0f, 0.0f});
    left.SetAnchoredPosition({20.0f, 0.0f});
    _towersTab = &AddToggle(left, "TowersTab", "", {-100.0f, -30.0f}, {190.0f, mw::ButtonHeight}, _tabGroup);
    mw::CaptionOf(*_towersTab).SetKey("HANGAR_TOWERS");
    _abilitiesTab = &AddToggle(left, "AbilitiesTab", "", {100.0f, -30.0f}, {190.0f, mw::ButtonHeight}, _tabGroup);
    mw::CaptionOf(*_abilitiesTab).SetKey("HANGAR_ABILITIES");
    _subscriptions += _towersTab->OnToggleChanged.Subscribe([this](bool on, UIToggle&) {
        // The tab being switched off reports too; without this check its report would bring its
        // own column back.
        if (on) {
            SelectTab(true);
        }
    });
    _subscriptions += _abilitiesTab->OnToggleChanged.Subscribe([this](bool on, UIToggle&) {
        if (on) {
            SelectTab(false);
        }
    });

    engine::RectTransform& treeArea = mw::AddPanel(area, "Tree", {0.5f, 0.5f}, TreeSize, {-70.0f, -20.0f}, {0.1f, 0.14f, 0.18f, 0.9f});
    const auto addColumn = [&left](const char* name) {
        engine::RectTransform& column = left.CreateChild(name);
        column.Stretch(0.0f, 0.0f, 0.0f, 150.0f);
        return &column;
    };
    engine::RectTransform& towerColumn = *addColumn("Towers");
    _towerColumn = &towerColumn.GetSceneObject();
    AddItems(towerColumn, _towers, _towerToggles, _towerGroup, treeArea);
    engine::RectTransform& abilityColumn = *addColumn("Abilities");
    _abilityColumn = &abilityColumn.GetSceneObject();
    AddItems(abilityColumn, _abilities, _abilityToggles, _abilityGroup, treeArea);

    engine::RectTransform& description = mw::AddPanel(area, "Description", {1.0f, 0.5f}, {560.0f, 760.0f}, {-20.0f, -20.0f}, mw::PanelColor);
    _title = &mw::AddLabel(description, "Title", {0.5f, 1.0f}, {520.0f, 110.0f}, {0.0f, -20.0f}, 44.0f);
    _description = &mw::AddLabel(description, "Text", {0.5f, 1.0f}, {520.0f, 300.0f}, {0.0f, -140.0f}, 34.0f);
    _price = &mw::AddLabel(description, "Price", {0.5f, 0.0f}, {520.0f, 60.0f}, {0.0f, 300.0f}, 40.0f);
    _status = &mw::AddLabel(description, "Status", {0.5f, 0.0f}, {520.0f, 110.0f}, {0.0f, 180.0f}, 36.0f);
    _buyButton = &mw::AddButton<UIBaseButton>(description, "Buy", {0.5f, 0.0f}, {360.0f, 110.0f}, {0.0f, 40.0f}, "HANGAR_BUY");
    _buyButton->SetActionId("upgrade_research", true);
    _subscriptions += _buyButton->OnClickEvent.Subscribe([this] { BuySelected(); });
    _resetButton = &mw::AddButton<UIBaseButton>(left, "Reset", {0.5f, 0.0f}, {360.0f, mw::ButtonHeight}, {0.0f, 30.0f}, "HANGAR_RESET");
    _subscriptions += _resetButton->OnClickEvent.Subscribe([this] { AskReset(); });
    // Left to the end because selecting a tab reaches RefreshDescription, which writes to the
    // labels and the buy button made above.
    _towersTab->SetIsOn(true);
}

void UIUpgradeView::AddItems(engine::RectTransform& column, const std::vector<const IUpgradable*>& items, std::vector<UIToggle*>& toggles,
                             UIToggleGroup& group, engine::RectTransform& treeArea)
{
    const engine::Localization& texts = _app->Texts();
    float y = -20.0f;
    for (const IUpgradable* item : items) {
        UIToggle& toggle = AddToggle(column, "Item_" + item->Id(), item->LocalizedName(texts), {0.0f, y}, {380.0f, 84.0f}, group);
        // The item pointer is captured by value, as the loop variable changes; the item must live
        // as long as the subscription.
        _subscriptions += toggle.OnToggleChanged.Subscribe([this, item](bool on, UIToggle&) {
            if (on) {
                SelectItem(*item);
            }
        });
        // Added in step with the items, because SelectTab pairs the front toggle with the front
        // item.
        toggles.push_back(&toggle);
        BuildTree(treeArea, *item);
        // A step of 96 leaves a gap of 12 below a toggle 84 high: the rows start at -20, -116,
        // -212.
        y -= 96.0f;
    }
}

void UIUpgradeView::BuildTree(engine::RectTransform& treeArea, const IUpgradable& item)
{
    engine::RectTransform& panel = treeArea.CreateChild("Tree_" + item.Id());
    panel.Stretch();
    // A map reference stays valid while later items add their own panels.
    TreePanel& tree = _panels[&item];
    tree.Object = &panel.GetSceneObject();
    engine::RectTransform& lines = panel.CreateChild("Lines");
    lines.Stretch();
    const UpgradeTree& layout = item.GetTree();
    // At least one column and one row, so an empty tree does not divide by zero.
    const float columns = static_cast<float>(std::max(layout.Width(), 1));
    const float rows = static_cast<float>(std::max(layout.Height(), 1));
    std::map<std::string, UIUpgradeButton*, std::less<>> byId;
    for (const IUpgradeTreeElement* element : item.GetTreeElements()) {
        const engine::Vector2 cell = item.GetUpgradeTreePosition(element->GetId());
        // Cells count from 1, with x to the right and y downwards, and the result is measured from
        // the panel's centre. With 3 columns a cell is 280 wide, so x = 1 gives 280 * 0.5 - 420 =
        // -280 and x = 2 gives 0. With 4 rows a cell is 190 high, so y = 1 gives 380 - 95 = 285.
        const engine::Vector2 position {(TreeSize.x / columns) * (cell.x - 0.5f) - TreeSize.x / 2.0f,
                                        TreeSize.y / 2.0f - (TreeSize.y / rows) * (cell.y - 0.5f)};
        UIUpgradeButton& button = UIUpgradeButton::Create(panel, item, *element, position);
        _subscriptions += button.OnUpgradeSelected.Subscribe([this](UIUpgradeButton& chosen) { SelectUpgrade(chosen); });
        byId[element->GetId()] = &button;
        tree.Buttons.push_back(&button);
    }
    // A second pass, because a child may come later in the list than its parent and needs its
    // button first. A child id without a button in this tree is skipped.
    for (UIUpgradeButton* parent : tree.Buttons) {
        for (const std::string& childId : item.GetChildrenForUpgrade(parent->Upgrade().GetId())) {
            if (const auto child = byId.find(childId); child != byId.end()) {
                child->second->AddParent(*parent);
                engine::RectTransform& line = lines.CreateChild("Line_" + parent->Upgrade().GetId() + "_" + childId);
                line.Stretch();
                mw::AddDottedLine(line, {0.5f, 0.5f}, parent->Rectangle().GetAnchoredPosition(),
                                  child->second->Rectangle().GetAnchoredPosition(), UIUpgradeButton::Size / 2.0f, DotSpacing, 12.0f);
            }
        }
    }
    CampaignProgress& record = Record();
    const bool available = record.GetItemState(item) == ItemState::Opened;
    // Comes after the linking, since a tile is dimmed according to its parents. For a fully locked
    // tile UpdateView returns at once and leaves the locked look alone.
    for (UIUpgradeButton* button : tree.Buttons) {
        if (!available) {
            button->SetFullyLocked();
        }
        button->UpdateView(record);
    }
    // Availability is read once, while building; RefreshButtons does not lift a full lock later.
    // The text names the level number, or 0 when the item has no target level.
    if (!available) {
        const CampaignLevel* level = item.TargetLevel();
        engine::UiText& lock = mw::AddLabel(panel, "Locked", {0.5f, 0.5f}, {900.0f, 120.0f}, {}, 48.0f);
        lock.SetText(_app->Texts().Format("HANGAR_TOWER_PANEL_LOCKED", level != nullptr ? level->Number() : 0));
    }
    // Every tree starts hidden, and SelectItem shows the chosen one.
    tree.Object->SetActive(false);
}

void UIUpgradeView::OnEnable()
{
    // Each visit starts on the first tower.
    if (_towersTab != nullptr && !_towerToggles.empty()) {
        _towersTab->SetIsOn(true);
        // SetIsOn ignores an unchanged value, so a tab left on from the last visit would report
        // nothing; the direct call returns to the first tower anyway.
        SelectTab(true);
    }
}

void UIUpgradeView::SelectTab(bool towers)
{
    _towerColumn->SetActive(towers);
    _abilityColumn->SetActive(!towers);
    const std::vector<UIToggle*>& toggles = towers ? _towerToggles : _abilityToggles;
    const std::vector<const IUpgradable*>& items = towers ? _towers : _abilities;
    // With no items only the columns switch; the item chosen before stays selected, with its tree
    // and description.
    if (toggles.empty()) {
        return;
    }
    toggles.front()->SetIsOn(true);
    // Called directly because the front toggle may already be on and then reports nothing. If it
    // did report, the second call ends in the same state.
    SelectItem(*items.front());
}

void UIUpgradeView::SelectItem(const IUpgradable& item)
{
    // The old tree is hidden before the new one is shown, so choosing the same item again still
    // leaves its tree visible.
    if (_item != nullptr) {
        _panels.at(_item).Object->SetActive(false);
    }
    _item = &item;
    _panels.at(&item).Object->SetActive(true);
    if (_selected != nullptr) {
        _selected->SetSelected(false);
    }
    // An upgrade choice does not carry over to another item; the description falls back to the
    // item itself.
    _selected = nullptr;
    RefreshButtons();
    RefreshDescription();
}

void UIUpgradeView::SelectUpgrade(UIUpgradeButton& button)
{
    // Unmarked before the new one is marked, so tapping the chosen tile again leaves it marked.
    if (_selected != nullptr) {
        _selected->SetSelected(false);
    }
    _selected = &button;
    button.SetSelected(true);
    RefreshDescription();
}

bool UIUpgradeView::CanBuySelected() const
{
    if (_selected == nullptr || _selected->IsFullyLocked()) {
        return false;
    }
    const CampaignProgress& record = Record();
    // The price may use up the whole balance: with a price of 5, a balance of 5 is enough and 4 is
    // not.
    return record.GetUpgradeState(_selected->Item(), _selected->Upgrade()) != UpgradeState::Opened
        && _selected->IsUpgradeUnlocked(record) && record.GetResearchPointsBalance() >= _selected->Upgrade().GetPrice();
}

void UIUpgradeView::BuySelected()
{
    // Checked here as well as on the button, because this method can be called directly.
    if (!CanBuySelected()) {
        return;
    }
    if (Record().BuyUpgrade(_selected->Item(), _selected->Upgrade())) {
        // Tiles before text: a purchase may open the way to children, which then lose their dimmed
        // colour.
        RefreshButtons();
        RefreshDescription();
    }
}

void UIUpgradeView::AskReset()
{
    const engine::Localization& texts = _app->Texts();
    // Nothing is reset here. The callback fetches the record when it runs, and the view must still
    // exist then.
    _popups->ShowDialogPopup(texts.Translate("HANGAR_RESET_TITLE"), texts.Translate("HANGAR_RESET_DESC"), [this] {
        Record().ResetUpgrades();
        RefreshButtons();
        RefreshDescription();
    }, {});
}

void UIUpgradeView::RefreshButtons()
{
    CampaignProgress& record = Record();
    // Goes through the hidden trees too, since a reset affects upgrades of other items.
    for (auto& [item, panel] : _panels) {
        for (UIUpgradeButton* button : panel.Buttons) {
            button->UpdateView(record);
        }
    }
}

void UIUpgradeView::RefreshDescription()
{
    const engine::Localization& texts = _app->Texts();
    _buyButton->GetSceneObject().SetActive(false);
    _price->SetText("");
    if (_item == nullptr) {
        return;
    }
    if (_selected == nullptr) {
        _title->SetText(_item->LocalizedName(texts));
        _description->SetText(_item->LocalizedDescription(texts));
        _status->SetText("");
        return;
    }
    const IUpgradeTreeElement& upgrade = _selected->Upgrade();
    const CampaignProgress& record = Record();
    _title->SetText(UpgradeName(upgrade, texts));
    _description->SetText(UpgradeDescription(upgrade, texts));
    if (record.GetUpgradeState(_selected->Item(), upgrade) == UpgradeState::Opened) {
        _status->SetKey("HANGAR_RESEARCHED");
        return;
    }
    _price->SetText(texts.Format("HANGAR_PRICE", upgrade.GetPrice()));
    if (_selected->IsFullyLocked() || !_selected->IsUpgradeUnlocked(record)) {
        _status->SetKey("HANGAR_UPGRADE_LOCKED");
        return;
    }
    _status->SetText("");
    _buyButton->GetSceneObject().SetActive(true);
    const bool affordable = record.GetResearchPointsBalance() >= upgrade.GetPrice();
    _buyButton->Button().SetInteractable(affordable);
    mw::ShowAvailable(*_buyButton, affordable);
}

} // namespace gridhold
