/*
 * Lays out a table of campaign levels and fills in the results when the view is enabled. Create
 * builds the heading and one row per level, keeping pointers to the three result cells. OnEnable
 * reads the campaign record again and rewrites those cells. Rows and levels are matched by index,
 * so both passes must go through the levels in the same order.
 */
#include "game/ui/UIAwardsView.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/CampaignCounters.h"
#include "game/ui/MenuWidgets.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr float RowHeight = 90.0f;
constexpr float NameWidth = 700.0f;
constexpr float MarkWidth = 300.0f;
} // namespace

UIAwardsView& UIAwardsView::Create(engine::RectTransform& area, AppServices& app)
{
    auto& view = area.GetSceneObject().AddComponent<UIAwardsView>();
    view._app = &app;
    // The width is 700 + 3 * 300 + 80 = 1680, which leaves a margin of 40 on both sides of the
    // columns.
    engine::RectTransform& table = mw::AddPanel(area, "Table", {0.5f, 0.5f}, {NameWidth + 3.0f * MarkWidth + 80.0f, 820.0f}, {},
                                                mw::PanelColor);
    const auto cell = [&table](const std::string& name, int column, float y, const std::string& key) -> engine::UiText& {
        // Column 0 starts at the margin, and the others follow the wide name column: column 2 is
        // at 40 + 700 + 300 = 1040.
        const float x = column == 0 ? 40.0f : 40.0f + NameWidth + static_cast<float>(column - 1) * MarkWidth;
        return mw::AddLabel(table, name, {0.0f, 1.0f}, {column == 0 ? NameWidth : MarkWidth, RowHeight}, {x, y}, 40.0f, key);
    };
    cell("Level", 0, -20.0f, "AWARDS_LEVEL");
    cell("Normal", 1, -20.0f, "MENU_MODE_NORMAL");
    cell("Heroic", 2, -20.0f, "MENU_MODE_HEROIC");
    cell("Iron", 3, -20.0f, "MENU_MODE_IRON");
    const CampaignInfo* campaign = app.GetGame().GetContext()->GetCampaign();
    float y = -20.0f - RowHeight;
    // Without a campaign the list is empty and the table keeps its heading alone.
    for (const CampaignLevel* level : campaign != nullptr ? campaign->Levels() : std::vector<const CampaignLevel*> {}) {
        const std::string id = level->Id();
        cell("Name_" + id, 0, y, "").SetText(fmt::format("{}. {}", level->Number(), level->LocalizedName(app.Texts())));
        // The order must match the fields of Row: Normal, Heroic, Iron.
        view._rows.push_back({&cell("Normal_" + id, 1, y, ""), &cell("Heroic_" + id, 2, y, ""), &cell("Iron_" + id, 3, y, "")});
        y -= RowHeight;
    }
    return view;
}

void UIAwardsView::OnEnable()
{
    const auto context = _app->GetGame().GetContext();
    CampaignProgress* record = _app->GetCampaignProgress(*context);
    const CampaignInfo* campaign = context->GetCampaign();
    // With no record or campaign there is nothing to read, and the cells keep their present text.
    if (record == nullptr || campaign == nullptr) {
        return;
    }
    // Bounded by both lists, so a campaign whose level count differs from the rows built earlier
    // is not read past its end.
    for (std::size_t index = 0; index < _rows.size() && index < campaign->Levels().size(); ++index) {
        const CampaignLevel& level = *campaign->Levels()[index];
        // Normal results are drawn as stars, while the two challenge modes get a single mark.
        _rows[index].Normal->SetText(StarMarks(BestScore(*record, level, LevelMode::Normal)));
        _rows[index].Heroic->SetText(ChallengeMark(BestScore(*record, level, LevelMode::Heroic)));
        _rows[index].Iron->SetText(ChallengeMark(BestScore(*record, level, LevelMode::Iron)));
    }
}

} // namespace gridhold
