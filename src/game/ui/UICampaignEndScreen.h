#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace gridhold::engine {
class CanvasGroup;
class RectTransform;
}

namespace gridhold {

class UIBaseButton;

// The pages of a campaign's epilogue: each fades in, and only once it has stood for a moment does
// the continue button show; past the last page the campaign's map opens.
class UICampaignEndScreen : public engine::Component {
public:
    static constexpr float AnimationTime = 1.0f;
    static constexpr float StepArmTime = 1.0f;
    static constexpr float ActivationDelay = 1.0f;

    // One page per text key, under `parent`; `done` runs after the last page.
    static UICampaignEndScreen& Create(engine::RectTransform& parent, const std::vector<std::string>& pageKeys,
                                       std::function<void()> done);

    void Show();
    void ShowNextStep();

    bool IsLocked() const { return _isLocked; }
    std::size_t StepIndex() const { return _stepIndex; }
    UIBaseButton& ContinueButton() const { return *_continueButton; }

protected:
    // The epilogue starts with its scene.
    void OnStart() override { Show(); }

private:
    engine::Routine ShowStep(float delay);
    void Fade(engine::CanvasGroup& group, float from, float to, float delay, std::function<void()> done);

    std::vector<engine::CanvasGroup*> _steps;
    UIBaseButton* _continueButton = nullptr;
    std::function<void()> _done;
    std::size_t _stepIndex = 0;
    bool _isLocked = true;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
