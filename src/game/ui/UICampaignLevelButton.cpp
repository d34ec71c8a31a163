#include "game/ui/UICampaignLevelButton.h"

#include "content/levels/CampaignLevel.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiButton.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/CampaignCounters.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIPopupManager.h"


namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Color OpenColor {0.85f, 0.62f, 0.18f, 1.0f};
constexpr engine::Color CompletedColor {0.25f, 0.6f, 0.35f, 1.0f};
constexpr engine::Color DimColor {0.45f, 0.45f, 0.45f, 1.0f};
constexpr engine::Color LitStar {1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color UnlitStar {0.25f, 0.25f, 0.28f, 1.0f};
constexpr float DotSpacing = 40.0f;
constexpr float DotSize = 14.0f;
constexpr float OpenDelay = 1.0f;
constexpr float OpenScaleTime = 0.3f;
// A marker not yet won is a dark badge with a pale letter; a won one is a gold badge.
constexpr engine::Color BadgeColor {0.08f, 0.1f, 0.14f, 0.85f};
constexpr engine::Color UnwonLetter {0.78f, 0.8f, 0.84f, 1.0f};
constexpr engine::Color WonLetter {0.12f, 0.1f, 0.05f, 1.0f};
constexpr float MarkerSize = 58.0f;

engine::UiText& AddMarker(engine::RectTransform& button, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, const char* letterKey)
{
    engine::RectTransform& badge = mw::AddPanel(button, name, anchor, {MarkerSize, MarkerSize}, position, BadgeColor);
    badge.GetSceneObject().GetComponent<engine::UiImage>()->SetRaycastTarget(false);
    return mw::AddLabel(badge, "Letter", {0.5f, 0.5f}, {MarkerSize, MarkerSize}, {}, 38.0f, letterKey);
}

void ShowMarker(engine::UiText& marker, bool won)
{
    marker.SetColor(won ? WonLetter : UnwonLetter);
    marker.GetSceneObject().GetParent()->GetComponent<engine::UiImage>()->SetColor(won ? LitStar : BadgeColor);
}
} // namespace

UICampaignLevelButton& UICampaignLevelButton::Create(engine::RectTransform& content, const CampaignLevel& level, engine::Vector2 position)
{
    engine::RectTransform& rect = mw::AddPanel(content, "Level_" + level.Id(), {0.0f, 0.5f}, {Size, Size}, position, OpenColor);
    rect.SetPivot({0.5f, 0.5f});
    auto& button = rect.GetSceneObject().AddComponent<UICampaignLevelButton>();
    button._targetLevel = &level;
    button._icon = rect.GetSceneObject().GetComponent<engine::UiImage>();
    mw::AddLabel(rect, "Number", {0.5f, 0.5f}, {Size, Size}, {}, 72.0f).SetText(std::to_string(level.Number()));
    for (std::size_t index = 0; index < button._stars.size(); ++index) {
        engine::RectTransform& star = rect.CreateChild("Star" + std::to_string(index));
        star.Place({0.5f, 0.0f}, {52.0f, 52.0f}, {(static_cast<float>(index) - 1.0f) * 54.0f, -36.0f});
        auto& image = star.GetSceneObject().AddComponent<engine::UiImage>();
        image.SetSprite("ui_star");
        image.SetRaycastTarget(false);
        button._stars[index] = &image;
    }
    // The first letter of each mode's name, in the player's language.
    button._heroic = &AddMarker(rect, "HeroicMarker", {0.0f, 1.0f}, {-10.0f, 10.0f}, "MENU_MODE_HEROIC_LETTER");
    button._iron = &AddMarker(rect, "IronMarker", {1.0f, 1.0f}, {10.0f, 10.0f}, "MENU_MODE_IRON_LETTER");
    return button;
}

void UICampaignLevelButton::AddChild(UICampaignLevelButton& child, engine::RectTransform& linesRoot)
{
    // The line's ends are read once, so both buttons must already be in their final positions.
    const engine::Vector2 from = Rectangle().GetAnchoredPosition();
    const engine::Vector2 to = child.Rectangle().GetAnchoredPosition();
    engine::RectTransform& line = linesRoot.CreateChild("Line_" + _targetLevel->Id() + "_" + child._targetLevel->Id());
    line.Stretch();
    mw::AddDottedLine(line, {0.0f, 0.5f}, from, to, Size / 2.0f, DotSpacing, DotSize);
    // The child keeps the line, not this button, because the line is shown and hidden with the
    // child.
    child._parentLines.push_back(&line.GetSceneObject());
    line.GetSceneObject().SetActive(child.IsShown());
}

void UICampaignLevelButton::UpdateView(CampaignProgress& record)
{
    const LevelState state = record.GetLevelState(*_targetLevel);
    // Ends the flash, the pulse and the wait for the next pulse together. Without it, each update
    // of an open level would add another flash and another chain of pulses.
    GetEngine().GetTweens().Cancel(_icon);
    // An opening drives the same scale, and a reset to full size in the middle of it would make
    // the button jump.
    if (!IsOpening()) {
        // A pulse cut short leaves no trace.
        Rectangle().SetScale({1.0f, 1.0f});
    }
    _flashing = false;
    _heroic->GetSceneObject().GetParent()->SetActive(state == LevelState::Completed);
    _iron->GetSceneObject().GetParent()->SetActive(state == LevelState::Completed);
    switch (state) {
    case LevelState::Closed:
        SetShown(false);
        SetStars(0);
        break;
    case LevelState::Opened:
        SetShown(true);
        SetStars(0);
        StartFlashing();
        break;
    case LevelState::Completed: {
        SetShown(true);
        // The cancelled flash may have stopped at any shade, so the colour is set anew.
        _icon->SetColor(CompletedColor);
        SetStars(BestScore(record, *_targetLevel, LevelMode::Normal));
        _heroicLit = BestScore(record, *_targetLevel, LevelMode::Heroic) > 0;
        _ironLit = BestScore(record, *_targetLevel, LevelMode::Iron) > 0;
        ShowMarker(*_heroic, _heroicLit);
        ShowMarker(*_iron, _ironLit);
        break;
    }
    // An unknown state is logged, and the button stays shown or hidden as it was.
    default:
        engine::Log::Error("Unknown level state!");
        break;
    }
}

void UICampaignLevelButton::OpenLevel()
{
    // A level without incoming lines, such as the first one, keeps its full size.
    if (_parentLines.empty()) {
        return;
    }
    engine::RectTransform& rect = Rectangle();
    // The tween waits out OpenDelay first, so the scale is set to zero here to keep the button
    // from standing at full size until then.
    rect.SetScale({0.0f, 0.0f});
    GetEngine()
        .GetTweens()
        .To(&rect, 0.0f, 1.0f, OpenScaleTime, [&rect](float scale) { rect.SetScale({scale, scale}); })
        .SetDelay(OpenDelay)
        .SetEase(engine::Ease::InOutBack)
        .SetIgnoreTimeScale();
}

bool UICampaignLevelButton::IsOpening() const
{
    // Pulses scale the same rectangle but are registered under the icon, so they do not count as
    // an opening.
    return GetEngine().GetTweens().IsTweening(&Rectangle());
}

void UICampaignLevelButton::SetShown(bool shown)
{
    GetSceneObject().SetActive(shown);
    Button().SetInteractable(shown);
    for (engine::SceneObject* line : _parentLines) {
        line->SetActive(shown);
    }
}

bool UICampaignLevelButton::IsShown() const
{
    return GetSceneObject().IsActiveSelf();
}

void UICampaignLevelButton::SetStars(int value)
{
    for (std::size_t index = 0; index < _stars.size(); ++index) {
        // Zero hides all the stars instead of showing them unlit; a value of 2 shows all three
        // with the first two lit.
        _stars[index]->GetSceneObject().SetActive(value > 0);
        _stars[index]->SetColor(static_cast<int>(index) < value ? LitStar : UnlitStar);
    }
}

int UICampaignLevelButton::LitStars() const
{
    int lit = 0;
    for (const engine::UiImage* star : _stars) {
        lit += star->GetSceneObject().IsActiveSelf() && star->GetColor() == LitStar ? 1 : 0;
    }
    return lit;
}

void UICampaignLevelButton::StartFlashing()
{
    _flashing = true;
    engine::UiImage* icon = _icon;
    icon->SetColor(OpenColor);
    GetEngine()
        .GetTweens()
        .To(icon, OpenColor, DimColor, 0.5f, [icon](engine::Color color) { icon->SetColor(color); })
        .SetLoops(engine::TweenHandle::Forever, engine::LoopType::PingPong)
        .SetIgnoreTimeScale();
    SchedulePulse();
}

void UICampaignLevelButton::SchedulePulse()
{
    // When OpenLevel directly follows UpdateView, the opening ends after 1.0 + 0.3 = 1.3 seconds,
    // well before the first pulse at 3 seconds, so the two do not fight over the scale.
    GetEngine().GetTweens().DelayedCall(_icon, PulsePeriod, [this] { Pulse(); }).SetIgnoreTimeScale();
}

void UICampaignLevelButton::Pulse()
{
    engine::RectTransform* rect = &Rectangle();
    // Registered under the icon although it scales the rectangle, so that UpdateView's cancel
    // reaches it. The next wait starts when the pulse has ended, which makes PulsePeriod the rest
    // between pulses, not the time between their starts.
    GetEngine()
        .GetTweens()
        .To(_icon, 1.0f, PulseScale, PulseTime, [rect](float scale) { rect->SetScale({scale, scale}); })
        .SetEase(engine::Ease::InOutBack)
        .SetLoops(1, engine::LoopType::PingPong)
        .SetIgnoreTimeScale()
        .OnComplete([this] { SchedulePulse(); });
}

void UICampaignLevelButton::OnClickInner()
{
    // Until SetPopups is called, a tap opens nothing.
    if (_popups != nullptr) {
        _popups->ShowLevelDetailsPopup(*_targetLevel);
    }
}

} // namespace gridhold
