#pragma once

#include "engine/core/Vector.h"
#include "game/ui/UIBaseButton.h"

#include <array>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class UiImage;
class UiText;
}

namespace gridhold {

class CampaignLevel;
class CampaignProgress;
class UIPopupManager;

// A level on the campaign map: hidden while closed, flashing and pulsing while open, and with its best
// Normal stars and its Heroic and Iron markers once completed. A tap opens the level's details.
// Dotted lines lead from it to the levels it opens; a line shows when the level it leads to does.
class UICampaignLevelButton final : public UIBaseButton {
public:
    static constexpr float Size = 150.0f;
    // An open level also pulses: every few seconds of real time it grows and shrinks back.
    static constexpr float PulsePeriod = 3.0f;
    static constexpr float PulseScale = 1.2f;
    // Seconds each way.
    static constexpr float PulseTime = 0.5f;

    static UICampaignLevelButton& Create(engine::RectTransform& content, const CampaignLevel& level, engine::Vector2 position);

    const CampaignLevel& TargetLevel() const { return *_targetLevel; }
    void SetPopups(UIPopupManager& popups) { _popups = &popups; }
    // Draws dotted lines under `linesRoot` to each child.
    void AddChild(UICampaignLevelButton& child, engine::RectTransform& linesRoot);
    void UpdateView(CampaignProgress& record);
    // A level just opened grows out of its line: a second after the map opens it scales in.
    // Only a level that some line leads to does.
    void OpenLevel();
    bool IsOpening() const;
    void SetStars(int value);

    bool IsShown() const;
    bool IsFlashing() const { return _flashing; }
    int LitStars() const;
    bool IsHeroicMarkerLit() const { return _heroicLit; }
    bool IsIronMarkerLit() const { return _ironLit; }

protected:
    void OnClickInner() override;

private:
    void StartFlashing();
    void SchedulePulse();
    void Pulse();
    void SetShown(bool shown);

    const CampaignLevel* _targetLevel = nullptr;
    UIPopupManager* _popups = nullptr;
    engine::UiImage* _icon = nullptr;
    std::array<engine::UiImage*, 3> _stars {};
    engine::UiText* _heroic = nullptr;
    engine::UiText* _iron = nullptr;
    // The lines from the parents, shown with this button.
    std::vector<engine::SceneObject*> _parentLines;
    bool _flashing = false;
    bool _heroicLit = false;
    bool _ironLit = false;
};

} // namespace gridhold
