/*
 * Builds one campaign card as three layers over the same panel and lets one of them show at a
 * time. Create makes the layers and their buttons once and keeps pointers to the parts that change
 * later. Refresh then picks the layer from the campaign's lock and the player's record and, for a
 * campaign under way, fills in the counters. Create does not call Refresh, so the caller has to do
 * so before the card shows the right layer, and again after the record changes.
 */
#include "game/ui/UICampaignSelectView.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/Side.h"
#include "engine/i18n/Localization.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/CampaignCounters.h"
#include "game/ui/DifficultyName.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"

#include <fmt/format.h>

#include <utility>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Vector2 CardSize {760.0f, 620.0f};
constexpr engine::Vector2 CardButton {520.0f, mw::ButtonHeight};
} // namespace

UICampaignSelectView& UICampaignSelectView::Create(engine::RectTransform& parent, const CampaignInfo& campaign, float x,
                                                   std::function<void()> newGame, std::function<void()> proceed)
{
    engine::RectTransform& card = mw::AddPanel(parent, "Campaign_" + campaign.Id(), {0.5f, 0.5f}, CardSize, {x, -30.0f}, mw::PanelColor);
    auto& view = card.GetSceneObject().AddComponent<UICampaignSelectView>();
    view._campaign = &campaign;
    // A campaign may have no target side, so the pointer is tested before the side is asked for
    // its name.
    const std::string nameKey = campaign.TargetSide() != nullptr ? campaign.TargetSide()->NameLocalizationKey() : "";
    mw::AddLabel(card, "Name", {0.5f, 1.0f}, {700.0f, 100.0f}, {0.0f, -70.0f}, 64.0f, nameKey);

    // Each layer is a stretched child of the card, so the layers overlap and switching between
    // them takes no new layout.
    const auto addView = [&card](const char* name) {
        engine::RectTransform& rect = card.CreateChild(name);
        rect.Stretch();
        return &rect;
    };
    engine::RectTransform& active = *addView("Active");
    view._active = &active.GetSceneObject();
    view._difficultyLevel = &mw::AddLabel(active, "Difficulty", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -150.0f}, 40.0f);
    view._starsCounter = &mw::AddLabel(active, "Stars", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -205.0f}, 40.0f);
    view._heroicCounter = &mw::AddLabel(active, "Heroic", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -260.0f}, 40.0f);
    view._ironCounter = &mw::AddLabel(active, "Iron", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -315.0f}, 40.0f);
    auto& proceedButton = mw::AddButton<UIBaseButton>(active, "Continue", {0.5f, 0.0f}, CardButton, {0.0f, 140.0f}, "MENU_CONTINUE");
    auto& againButton = mw::AddButton<UIBaseButton>(active, "NewGame", {0.5f, 0.0f}, CardButton, {0.0f, 30.0f}, "POPUP_NEWGAME");
    view._subscriptions += proceedButton.OnClickEvent.Subscribe(proceed);
    // Copied, not moved: the button of the new-game layer below needs the same action, and only
    // that last use may move it.
    view._subscriptions += againButton.OnClickEvent.Subscribe(newGame);

    engine::RectTransform& fresh = *addView("New");
    view._newGame = &fresh.GetSceneObject();
    auto& startButton = mw::AddButton<UIBaseButton>(fresh, "NewGame", {0.5f, 0.0f}, CardButton, {0.0f, 130.0f}, "POPUP_NEWGAME");
    view._subscriptions += startButton.OnClickEvent.Subscribe(std::move(newGame));

    engine::RectTransform& locked = *addView("Locked");
    view._locked = &locked.GetSceneObject();
    mw::AddLabel(locked, "Reason", {0.5f, 0.5f}, {680.0f, 200.0f}, {}, 44.0f, "MENU_CAMPAIGN_LOCKED");
    return view;
}

void UICampaignSelectView::Refresh(CampaignProgress& record, const engine::Localization& texts)
{
    // The lock is tested first, so a campaign locked at the start shows as locked even when its
    // record is initialized.
    _shown = _campaign->LockedAtStart() ? View::Locked : record.IsInitialized ? View::Active : View::NewGame;
    _locked->SetActive(_shown == View::Locked);
    _active->SetActive(_shown == View::Active);
    _newGame->SetActive(_shown == View::NewGame);
    // The other two layers hold no text that depends on the record, so the counting is skipped for
    // them.
    if (_shown != View::Active) {
        return;
    }
    const CampaignCounters counters = CampaignCounters::Of(*_campaign, record);
    _difficultyLevel->SetText(fmt::format("{}: {}", texts.Translate("DIFFICULTY"),
                                          DifficultyName(record.GetCurrentDifficultyLevel(), texts)));
    // The full score is three stars a level, while Heroic and Iron wins count once a level: with
    // 12 levels, 20 stars read "20/36" and 5 Heroic wins "5/12".
    _starsCounter->SetText(texts.Format("MENU_STARS_COUNTER", fmt::format("{}/{}", counters.Stars, 3 * counters.Levels)));
    _heroicCounter->SetText(texts.Format("MENU_HEROIC_COUNTER", fmt::format("{}/{}", counters.Heroic, counters.Levels)));
    _ironCounter->SetText(texts.Format("MENU_IRON_COUNTER", fmt::format("{}/{}", counters.Iron, counters.Levels)));
}

} // namespace gridhold
