#pragma once

#include "game/shell/ISlider.h"
#include "game/shell/SoundType.h"

#include <memory>

namespace gridhold::engine {
class RectTransform;
class SceneObject;
class UiSlider;
}

namespace gridhold {

// The sound and music volume sliders of the menus' settings, bound to the sound manager.
class SoundSettingsPanel {
public:
    // Builds the panel (hidden) under `parent`.
    explicit SoundSettingsPanel(engine::RectTransform& parent);
    SoundSettingsPanel(const SoundSettingsPanel&) = delete;
    SoundSettingsPanel& operator=(const SoundSettingsPanel&) = delete;
    ~SoundSettingsPanel();

    engine::SceneObject& Panel() const { return *_panel; }
    engine::RectTransform& Content() const { return *_content; }

private:
    // The slider widget as the sound settings see it.
    class SliderView final : public ISlider {
    public:
        explicit SliderView(engine::UiSlider& slider) : _slider(&slider) {}
        void SetValue(float value) override;
        engine::Event<float>& ValueChanged() override;

    private:
        engine::UiSlider* _slider;
    };

    void AddSlider(std::unique_ptr<SliderView>& view, const char* name, const char* key, SoundType type, float y);

    engine::SceneObject* _panel = nullptr;
    engine::RectTransform* _content = nullptr;
    std::unique_ptr<SliderView> _sfx;
    std::unique_ptr<SliderView> _music;
};

} // namespace gridhold
