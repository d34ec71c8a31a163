/*
 * Announces a wave with a panel that slides in large, shrinks to a numbered marker and slides out
 * once the wave starts. Show leads to SlideIn, whose end starts a timer for Shrink; Refresh brings
 * the current wave and triggers SlideOut. The tweens and the timer are registered under this
 * object, so one Cancel stops the whole sequence. _isActive stays set from Show until the slide
 * out has finished.
 */
#include "game/ui/WaveMessage.h"

#include "engine/core/Color.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/FlashingGraphic.h"
#include "game/ui/OutlinedText.h"
#include "game/ui/SlideTween.h"

#include <utility>

namespace gridhold {
namespace {

constexpr engine::Color PanelColor {0.35f, 0.08f, 0.06f, 0.85f};
constexpr engine::Color TextColor {1.0f, 0.86f, 0.35f, 1.0f};
constexpr engine::Color IconColor {1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color IconFlashColor {1.0f, 0.55f, 0.3f, 1.0f};
constexpr float IconSize = 80.0f;
constexpr float FontSize = 44.0f;

} // namespace

WaveMessage::WaveMessage(const engine::Localization& texts, std::string translationTerm, std::string icon, float hiddenYPosition,
                         float activeYPosition)
    : _texts(texts),
      _translationTerm(std::move(translationTerm)),
      _icon(std::move(icon)),
      _hiddenYPosition(hiddenYPosition),
      _activeYPosition(activeYPosition)
{}

void WaveMessage::OnCreate()
{
    // Comes first, as AddIcon and the children below are built under this rectangle.
    _rect = GetSceneObject().GetComponent<engine::RectTransform>();
    auto& backdrop = GetSceneObject().AddComponent<engine::UiImage>();
    backdrop.SetColor(PanelColor);
    backdrop.SetRaycastTarget(false);

    engine::RectTransform& left = AddIcon("LeftIcon", {0.0f, 0.5f});
    left.GetSceneObject().AddComponent<FlashingGraphic>(IconColor, IconFlashColor, 0.5f);

    // What the large message shows beyond the left icon; it fades out as the message shrinks.
    _large = &_rect->CreateChild("Large");
    _large->Stretch();
    _largeAlphaGroup = &_large->GetSceneObject().AddComponent<engine::CanvasGroup>();
    engine::RectTransform& text = _large->CreateChild("Text");
    // The inset of 80 + 20 = 100 at both ends keeps the text clear of the icons.
    text.Stretch(IconSize + 20.0f, 0.0f, IconSize + 20.0f, 0.0f);
    _text = &AddOutlinedText(text, FontSize);
    _text->SetColor(TextColor);
    engine::RectTransform& right = _large->CreateChild("RightIcon");
    right.SetPivot({1.0f, 0.5f});
    right.Place({1.0f, 0.5f}, {IconSize, IconSize}, {-10.0f, 0.0f});
    right.GetSceneObject().AddComponent<engine::UiImage>().SetSprite(_icon);
    right.GetSceneObject().GetComponent<engine::UiImage>()->SetRaycastTarget(false);

    // The marker: the wave's number beside the left icon.
    engine::RectTransform& indicator = _rect->CreateChild("Indicator");
    indicator.Stretch(IconSize - 10.0f, 0.0f, 0.0f, 0.0f);
    _indicatorAlphaGroup = &indicator.GetSceneObject().AddComponent<engine::CanvasGroup>();
    _indicatorText = &AddOutlinedText(indicator, FontSize);
    _indicatorText->SetColor(TextColor);

    _rect->SetAnchoredPosition({_rect->GetAnchoredPosition().x, _hiddenYPosition});
    GetSceneObject().SetActive(false);
}

engine::RectTransform& WaveMessage::AddIcon(const char* name, engine::Vector2 anchor)
{
    engine::RectTransform& icon = _rect->CreateChild(name);
    icon.SetPivot(anchor);
    icon.Place(anchor, {IconSize, IconSize}, {10.0f, 0.0f});
    auto& image = icon.GetSceneObject().AddComponent<engine::UiImage>();
    image.SetSprite(_icon);
    image.SetRaycastTarget(false);
    return icon;
}

void WaveMessage::OnDestroy()
{
    // The callbacks capture this object, so none may run after it is gone.
    GetEngine().GetTweens().Cancel(this);
}

void WaveMessage::Show(int waveIndex, float startPosX, float messageDuration, float startDelay)
{
    // A call during any stage is dropped, including the slide out, which clears the flag only at
    // its end.
    if (_isActive) {
        return;
    }
    _smallPosX = startPosX;
    // Restores the large anchors, pivot and size that an earlier shrink changed; the next line
    // then moves the panel to its hidden height.
    PlaceBetween(0.0f);
    _rect->SetAnchoredPosition({0.0f, _hiddenYPosition});
    _messageDuration = messageDuration;
    GetSceneObject().SetActive(true);
    _indicatorAlphaGroup->SetAlpha(0.0f);
    _largeAlphaGroup->SetAlpha(1.0f);
    _large->GetSceneObject().SetActive(true);
    _isActive = true;
    _isSmall = false;
    // Wave indices start at 0 and players see them from 1, so index 0 reads as 1.
    _text->SetText(_texts.Format(_translationTerm, waveIndex + 1));
    _indicatorText->SetText(std::to_string(waveIndex + 1));
    // Must come before SlideIn, as it would cancel the new slide as well.
    GetEngine().GetTweens().Cancel(this);
    _isPanelShowed = false;
    _waveIndex = waveIndex;
    SlideIn(startDelay);
}

void WaveMessage::SlideIn(float startDelay)
{
    SlideAnchoredY(GetEngine().GetTweens(), this, *_rect, _activeYPosition, AnimationTime)
        .SetDelay(startDelay)
        .OnComplete([this] {
            _isPanelShowed = true;
            // The duration counts from the end of the slide, not from Show, and runs in unscaled
            // time.
            GetEngine().GetTweens().DelayedCall(this, _messageDuration, [this] { Shrink(); }).SetIgnoreTimeScale();
        });
}

void WaveMessage::Shrink()
{
    // Its wave is already under way: nothing is left to wait for.
    if (_currentWaveIndex >= _waveIndex) {
        // Refresh starts the slide out only on an exact match, so a wave already passed is caught
        // here.
        SlideOut();
        return;
    }
    _isSmall = true;
    engine::TweenManager& tweens = GetEngine().GetTweens();
    // Shrinking and cross-fading run side by side; the large content is switched off when the
    // shrinking ends, and Show switches it on again.
    tweens.To(this, 0.0f, 1.0f, ShrinkTime, [this](float t) { PlaceBetween(t); }).SetIgnoreTimeScale().OnComplete([this] {
        _large->GetSceneObject().SetActive(false);
    });
    tweens
        .To(this, 0.0f, 1.0f, CrossFadeTime,
            [this](float t) {
                _largeAlphaGroup->SetAlpha(1.0f - t);
                _indicatorAlphaGroup->SetAlpha(t);
            })
        .SetIgnoreTimeScale();
}

// Runs from 0 (large) to 1 (small). At 0.5 the anchor and pivot are at 0.25, x is half of
// _smallPosX and the size is midway between the two.
void WaveMessage::PlaceBetween(float small)
{
    // Large, the message is centred on the top edge; small, it sits at its x from the left.
    const float centred = 0.5f * (1.0f - small);
    _rect->SetAnchors({centred, 1.0f}, {centred, 1.0f});
    _rect->SetPivot({centred, 1.0f});
    // The height is passed through unchanged, because the slides control it.
    _rect->SetAnchoredPosition({_smallPosX * small, _rect->GetAnchoredPosition().y});
    _rect->SetSizeDelta(LargeSize + (SmallSize - LargeSize) * small);
}

void WaveMessage::Refresh(int currentWaveIndex)
{
    // Stored even while the message is hidden or meant for another wave, since Shrink compares
    // against it later.
    _currentWaveIndex = currentWaveIndex;
    if (_isActive && currentWaveIndex == _waveIndex) {
        SlideOut();
    }
}

void WaveMessage::SlideOut()
{
    // Stops a pending slide in, timer or shrink, which could otherwise bring the panel back; it
    // has to precede the new slide, registered under the same owner.
    GetEngine().GetTweens().Cancel(this);
    SlideAnchoredY(GetEngine().GetTweens(), this, *_rect, _hiddenYPosition, AnimationTime).OnComplete([this] {
        _isActive = false;
        _isPanelShowed = false;
        _isSmall = false;
        GetSceneObject().SetActive(false);
    });
}

} // namespace gridhold
