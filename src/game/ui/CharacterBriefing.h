#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstddef>
#include <string>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

// The panel a character speaks in: it slides in from its hidden height and types its text out
// letter by letter, all in real time so that a briefing that pauses the game still plays. A
// second briefing while one is up replaces the text and types it from the first letter without
// sliding again. Built on an element whose anchored y is the panel's height; it makes its own
// backdrop and text.
class CharacterBriefing final : public engine::Component {
public:
    static constexpr float AnimationTime = 0.25f;
    // Between the end of the slide-in and the first letter.
    static constexpr float TextShowTimeOut = 0.1f;
    static constexpr float TextAnimationTime = 0.1f;

    CharacterBriefing(float hiddenYPosition, float activeYPosition)
        : _hiddenYPosition(hiddenYPosition), _activeYPosition(activeYPosition)
    {}

    void ShowBriefing(const std::string& text);
    void HideBriefing();
    // Shows the whole text at once (a player who acts before it is typed out).
    void CompleteInstantly();

    // Shown or sliding in.
    bool IsActive() const { return _isActive; }
    // The slide-in has ended.
    bool IsPanelShowed() const { return _isPanelShowed; }
    bool IsTextShowed() const { return _isTextShowed; }
    const engine::UiText& Text() const { return *_text; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartTyping();
    engine::Routine Type();
    void ShowLetters(std::size_t letters);
    void SlideTo(float y, float duration);

    float _hiddenYPosition;
    float _activeYPosition;
    engine::RectTransform* _rect = nullptr;
    engine::UiText* _text = nullptr;
    std::string _textToShow;
    float _currentTextTimeout = 0.0f;
    engine::RoutineId _typing = 0;
    bool _isActive = false;
    bool _isPanelShowed = false;
    bool _isTextShowed = false;
};

} // namespace gridhold
