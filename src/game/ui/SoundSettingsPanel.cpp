/*
 * Builds a hidden settings box with two volume sliders and ties each to its sound type. The
 * constructor makes the box first, because AddSlider places its label and track inside it. Each
 * slider is wrapped in a SliderView, through which the controller on the track sets the value and
 * hears changes. The panel object owns the two views, while the widgets belong to the scene.
 */
#include "game/ui/SoundSettingsPanel.h"

#include "engine/ui/UiSlider.h"
#include "game/shell/UISoundSliderController.h"
#include "game/ui/MenuWidgets.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Vector2 SliderSize {900.0f, 70.0f};
} // namespace

SoundSettingsPanel::SoundSettingsPanel(engine::RectTransform& parent)
{
    engine::RectTransform& panel = parent.CreateChild("Settings");
    panel.Stretch();
    _panel = &panel.GetSceneObject();
    _content = &mw::AddPanel(panel, "Box", {0.5f, 0.5f}, {1200.0f, 640.0f}, {0.0f, 40.0f}, mw::PanelColor);
    mw::AddLabel(*_content, "Title", {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -70.0f}, 60.0f, "MENU_SETTINGS");
    AddSlider(_sfx, "Sound", "MENU_SOUND", SoundType::Sfx, 60.0f);
    AddSlider(_music, "Music", "MENU_MUSIC", SoundType::Music, -110.0f);
    _panel->SetActive(false);
}

SoundSettingsPanel::~SoundSettingsPanel() = default;

void SoundSettingsPanel::AddSlider(std::unique_ptr<SliderView>& view, const char* name, const char* key, SoundType type, float y)
{
    // The caption sits 70 units above its track: the sound track at 60 has it at 130, the music
    // track at -110 has it at -40.
    mw::AddLabel(*_content, std::string(name) + "Label", {0.5f, 0.5f}, {900.0f, 60.0f}, {0.0f, y + 70.0f}, 40.0f, key);
    engine::RectTransform& track = mw::AddPanel(*_content, name, {0.5f, 0.5f}, SliderSize, {0.0f, y}, {0.08f, 0.1f, 0.14f, 1.0f});
    engine::RectTransform& fill = track.CreateChild("Fill");
    auto& fillImage = fill.GetSceneObject().AddComponent<engine::UiImage>();
    fillImage.SetColor(mw::SelectedColor);
    // The fill lies over the track, so it must let presses through to the slider there.
    fillImage.SetRaycastTarget(false);
    auto& slider = track.GetSceneObject().AddComponent<engine::UiSlider>();
    slider.SetFill(&fill);
    // Stored in the member before the controller is given a reference to it, so the view stays at
    // one address after this method returns.
    view = std::make_unique<SliderView>(slider);
    track.GetSceneObject().AddComponent<UISoundSliderController>(*view, type);
}

void SoundSettingsPanel::SliderView::SetValue(float value)
{
    _slider->SetValue(value);
}

engine::Event<float>& SoundSettingsPanel::SliderView::ValueChanged()
{
    return _slider->ValueChanged;
}

} // namespace gridhold
