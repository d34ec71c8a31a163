#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace gridhold::engine {
class Localization;
class RectTransform;
class SceneObject;
class UiText;
}

namespace gridhold {

class CampaignInfo;
class CampaignProgress;
class UIBaseButton;

// A campaign's card on the campaign screen: locked, new (a new-game button), or active with the
// difficulty, the stars and the Heroic and Iron wins so far, and buttons to go on or start again.
class UICampaignSelectView : public engine::Component {
public:
    enum class View { Locked, NewGame, Active };

    // Builds the card under `parent`; `newGame` and `proceed` are its buttons' actions.
    static UICampaignSelectView& Create(engine::RectTransform& parent, const CampaignInfo& campaign, float x,
                                        std::function<void()> newGame, std::function<void()> proceed);

    // Shows the view the record calls for.
    void Refresh(CampaignProgress& record, const engine::Localization& texts);

    const CampaignInfo& Campaign() const { return *_campaign; }
    View Shown() const { return _shown; }
    const engine::UiText& Difficulty() const { return *_difficultyLevel; }
    const engine::UiText& Stars() const { return *_starsCounter; }
    const engine::UiText& Heroic() const { return *_heroicCounter; }
    const engine::UiText& Iron() const { return *_ironCounter; }

private:
    const CampaignInfo* _campaign = nullptr;
    engine::SceneObject* _active = nullptr;
    engine::SceneObject* _newGame = nullptr;
    engine::SceneObject* _locked = nullptr;
    engine::UiText* _difficultyLevel = nullptr;
    engine::UiText* _starsCounter = nullptr;
    engine::UiText* _heroicCounter = nullptr;
    engine::UiText* _ironCounter = nullptr;
    engine::SubscriptionSet _subscriptions;
    View _shown = View::NewGame;
};

} // namespace gridhold
