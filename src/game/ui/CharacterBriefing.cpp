/*
 * Drives a panel with a slide tween and a typing routine. ShowBriefing stores the text and slides
 * the panel in; the end of the slide starts Type, which adds letters by elapsed real time.
 * HideBriefing stops the typing and slides out, after which the same completion handler switches
 * the object off. That handler reads _isActive to tell the two directions apart, so the flag is
 * set before each slide.
 */
#include "game/ui/CharacterBriefing.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/OutlinedText.h"
#include "game/ui/SlideTween.h"
#include "game/ui/Utf8Letters.h"

namespace gridhold {
namespace {

constexpr engine::Color PanelColor {0.05f, 0.07f, 0.1f, 0.75f};
constexpr float FontSize = 44.0f;

} // namespace

void CharacterBriefing::OnCreate()
{
    _rect = GetSceneObject().GetComponent<engine::RectTransform>();
    auto& backdrop = GetSceneObject().AddComponent<engine::UiImage>();
    backdrop.SetColor(PanelColor);
    // The panel shows; taps on it still reach the map beneath.
    backdrop.SetRaycastTarget(false);
    engine::RectTransform& label = _rect->CreateChild("Text");
    label.Stretch(30.0f, 10.0f, 30.0f, 10.0f);
    _text = &AddOutlinedText(label, FontSize);
    _text->SetWrapping(true);

    _rect->SetAnchoredPosition({_rect->GetAnchoredPosition().x, _hiddenYPosition});
    GetSceneObject().SetActive(false);
}

void CharacterBriefing::OnDestroy()
{
    GetEngine().GetTweens().Cancel(this);
}

void CharacterBriefing::ShowBriefing(const std::string& text)
{
    _isTextShowed = false;
    _textToShow = text;
    if (_isActive) {
        // A replacement text skips the pause before its first letter, even when it arrives during
        // the slide-in.
        _currentTextTimeout = 0.0f;
        // Still sliding in: the slide's end starts the typing.
        if (_isPanelShowed) {
            StartTyping();
        }
        return;
    }
    GetSceneObject().SetActive(true);
    _isActive = true;
    _text->SetText({});
    // A slide-out may still be running. Left alone it would pull against the new slide, and its
    // end would start the typing too early.
    GetEngine().GetTweens().Cancel(this);
    _isPanelShowed = false;
    _currentTextTimeout = TextShowTimeOut;
    SlideTo(_activeYPosition, AnimationTime);
}

void CharacterBriefing::HideBriefing()
{
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _isPanelShowed = false;
    // A briefing shown again during the slide-out must not get the old typing's letters.
    StopRoutine(_typing);
    GetEngine().GetTweens().Cancel(this);
    SlideTo(_hiddenYPosition, AnimationTime);
}

void CharacterBriefing::CompleteInstantly()
{
    StopRoutine(_typing);
    _text->SetText(_textToShow);
    _isTextShowed = true;
}

void CharacterBriefing::SlideTo(float y, float duration)
{
    SlideAnchoredY(GetEngine().GetTweens(), this, *_rect, y, duration).OnComplete([this] {
        if (_isActive) {
            StartTyping();
        } else {
            GetSceneObject().SetActive(false);
        }
    });
}

void CharacterBriefing::StartTyping()
{
    // Two typing routines at once would overwrite each other's letters.
    StopRoutine(_typing);
    _isPanelShowed = true;
    _typing = StartRoutine(Type());
}

engine::Routine CharacterBriefing::Type()
{
    // Clears the previous text before the pause, so it does not linger until the first new letter.
    ShowLetters(0);
    co_await engine::WaitRealSeconds(_currentTextTimeout);
    // Counts letters, not bytes, so that a character of several bytes is never cut in half.
    const std::size_t letters = Utf8Letters::Count(_textToShow);
    std::size_t shown = 0;
    float accumulated = 0.0f;
    while (shown < letters) {
        co_await engine::NextFrame {};
        accumulated += GetTime().UnscaledDeltaTime();
        // Time left over carries into the next frame: a frame of 0.25 s shows two letters and
        // keeps 0.05 s.
        while (accumulated > TextAnimationTime && shown < letters) {
            accumulated -= TextAnimationTime;
            ++shown;
        }
        ShowLetters(shown);
    }
    // An empty text skips the loop and counts as shown right after the pause.
    _isTextShowed = true;
}

void CharacterBriefing::ShowLetters(std::size_t letters)
{
    _text->SetText(Utf8Letters::Prefix(_textToShow, letters));
}

} // namespace gridhold
