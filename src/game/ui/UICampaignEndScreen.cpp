/*
 * Plays a sequence of text pages, one coroutine run per page. Create builds the pages hidden and
 * transparent, Show starts at the first, and each accepted click on the continue button fades the
 * current page out while the next fades in. The lock flag and the step index carry the state
 * between the coroutine and the clicks.
 */
#include "game/ui/UICampaignEndScreen.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"

#include <utility>

namespace gridhold {

namespace mw = menu_widgets;

UICampaignEndScreen& UICampaignEndScreen::Create(engine::RectTransform& parent, const std::vector<std::string>& pageKeys,
                                                 std::function<void()> done)
{
    auto& screen = parent.GetSceneObject().AddComponent<UICampaignEndScreen>();
    screen._done = std::move(done);
    for (std::size_t index = 0; index < pageKeys.size(); ++index) {
        engine::RectTransform& page = parent.CreateChild("Page_" + std::to_string(index));
        page.Stretch();
        mw::AddLabel(page, "Text", {0.5f, 0.5f}, {1500.0f, 600.0f}, {0.0f, 60.0f}, 52.0f, pageKeys[index]);
        auto& group = page.GetSceneObject().AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        page.GetSceneObject().SetActive(false);
        screen._steps.push_back(&group);
    }
    screen._continueButton = &mw::AddButton<UIBaseButton>(parent, "Continue", {0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 80.0f}, "MENU_CONTINUE");
    screen._continueButton->GetSceneObject().SetActive(false);
    screen._subscriptions += screen._continueButton->OnClickEvent.Subscribe([&screen] { screen.ShowNextStep(); });
    return screen;
}

void UICampaignEndScreen::Show()
{
    GetSceneObject().SetActive(true);
    _stepIndex = 0;
    // With no pages there is no step to index, so the end callback runs at once and the button
    // stays hidden.
    if (_steps.empty()) {
        _done();
        return;
    }
    StartRoutine(ShowStep(ActivationDelay));
}

engine::Routine UICampaignEndScreen::ShowStep(float delay)
{
    _isLocked = true;
    _continueButton->GetSceneObject().SetActive(false);
    engine::CanvasGroup& step = *_steps[_stepIndex];
    step.GetSceneObject().SetActive(true);
    // Lives in the coroutine's frame, so the fade's callback can set it while the routine is
    // suspended.
    bool shown = false;
    Fade(step, 0.0f, 1.0f, delay, [&shown] { shown = true; });
    co_await engine::WaitUntil([&shown] { return shown; });
    co_await engine::WaitRealSeconds(StepArmTime);
    _isLocked = false;
    _continueButton->GetSceneObject().SetActive(true);
}

void UICampaignEndScreen::ShowNextStep()
{
    if (_isLocked) {
        return;
    }
    engine::CanvasGroup& previous = *_steps[_stepIndex];
    // The index moves on before the check: with two pages, the first click makes it 1 and shows
    // the second page, the next makes it 2 and ends. The lock then keeps a further click from
    // running the callback twice.
    if (++_stepIndex >= _steps.size()) {
        _isLocked = true;
        _done();
        return;
    }
    Fade(previous, previous.GetAlpha(), 0.0f, 0.0f, [&previous] { previous.GetSceneObject().SetActive(false); });
    StartRoutine(ShowStep(0.0f));
}

void UICampaignEndScreen::Fade(engine::CanvasGroup& group, float from, float to, float delay, std::function<void()> done)
{
    engine::TweenManager& tweens = GetEngine().GetTweens();
    // Tweens are registered under their group, so cancelling first keeps an older fade from
    // driving the same alpha.
    tweens.Cancel(&group);
    tweens.To(&group, from, to, AnimationTime, [&group](float alpha) { group.SetAlpha(alpha); })
        .SetDelay(delay)
        .SetIgnoreTimeScale()
        .OnComplete(std::move(done));
}

} // namespace gridhold
