#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {
class CanvasGroup;
class Localization;
class RectTransform;
class UiImage;
class UiText;
} // namespace gridhold::engine

namespace gridhold {

// The warning of a wave that brings something new (the first aircraft, the first shields): it
// slides in large below the top bar, says which wave, and after its time shrinks into a small
// marker with the wave's number that waits at its place until that wave begins, then slides
// away. Everything runs in real time. Built on an element of the safe area, which it places at
// the top; it makes its own icons, text and marker.
class WaveMessage final : public engine::Component {
public:
    static constexpr float AnimationTime = 0.25f;
    // The shrink into a marker, and the fade between the two looks within it.
    static constexpr float ShrinkTime = 0.5f;
    static constexpr float CrossFadeTime = 0.25f;
    static constexpr engine::Vector2 LargeSize {900.0f, 100.0f};
    static constexpr engine::Vector2 SmallSize {115.0f, 100.0f};

    // `translationTerm` is a format of the wave's number; `icon` the sprite beside it.
    WaveMessage(const engine::Localization& texts, std::string translationTerm, std::string icon, float hiddenYPosition,
                float activeYPosition);

    // Ignored while the message is up. `startPosX` is the marker's x on the top bar.
    void Show(int waveIndex, float startPosX, float messageDuration, float startDelay);
    // On every wave change: the marker of the wave that just began goes away.
    void Refresh(int currentWaveIndex);

    float SmallPosX() const { return _smallPosX; }
    bool IsActive() const { return _isActive; }
    bool IsPanelShowed() const { return _isPanelShowed; }
    bool IsSmall() const { return _isSmall; }
    const engine::UiText& Text() const { return *_text; }
    const engine::UiText& IndicatorText() const { return *_indicatorText; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::RectTransform& AddIcon(const char* name, engine::Vector2 anchor);
    void SlideIn(float startDelay);
    void Shrink();
    // Between the large look (0) and the small marker (1).
    void PlaceBetween(float small);
    void SlideOut();

    const engine::Localization& _texts;
    std::string _translationTerm;
    std::string _icon;
    float _hiddenYPosition;
    float _activeYPosition;
    engine::RectTransform* _rect = nullptr;
    engine::UiText* _text = nullptr;
    engine::UiText* _indicatorText = nullptr;
    engine::CanvasGroup* _indicatorAlphaGroup = nullptr;
    engine::CanvasGroup* _largeAlphaGroup = nullptr;
    engine::RectTransform* _large = nullptr;
    float _smallPosX = 0.0f;
    float _messageDuration = 0.0f;
    int _waveIndex = -1;
    // The last wave that began, so that a message whose wave is already under way does not
    // wait as a marker for the rest of the level.
    int _currentWaveIndex = -1;
    bool _isActive = false;
    bool _isPanelShowed = false;
    bool _isSmall = false;
};

} // namespace gridhold
