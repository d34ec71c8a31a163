#include "game/ui/MenuPanel.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/OutlinedText.h"

#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color Backdrop {0.0f, 0.0f, 0.0f, MenuPanel::BackdropAlpha};

constexpr float Padding = 40.0f;
constexpr float TitleHeight = 90.0f;
constexpr float ButtonSpacing = 30.0f;

// Asks for the piece's own flag, not whether its parents are active, so rows can be measured while
// the whole menu is hidden. A row without pieces counts as hidden.
bool IsShown(const MenuPanel::Row& row)
{
    return std::any_of(row.Pieces.begin(), row.Pieces.end(),
                       [](const engine::RectTransform* piece) { return piece->GetSceneObject().IsActiveSelf(); });
}

} // namespace

// Fits the panel to its shown rows and its buttons to their captions at every layout pass, so
// that a line hidden for this showing or a longer translation changes the panel at once.
class MenuPanel::Layout final : public engine::LayoutController {
public:
    explicit Layout(MenuPanel& menu) : _menu(&menu) {}

    // Two buttons of 300 need 630 plus 80 of padding, so the panel keeps its 1100; three of 360
    // need 1140 plus 80 and widen it to 1220. The max keeps the spacing from going negative
    // without buttons.
    void FitSelf(engine::RectTransform& self, const engine::LayoutContext& context) override
    {
        const float buttons = static_cast<float>(_menu->_buttons.size());
        const float row = buttons * ButtonWidth(context) + std::max(buttons - 1.0f, 0.0f) * ButtonSpacing;
        self.SetSizeDelta({std::max(MenuPanel::Width, row + 2.0f * Padding), _menu->FittedHeight()});
    }

    void ArrangeChildren(engine::RectTransform& /*self*/, const engine::LayoutContext& context) override
    {
        // Offsets run down from the panel's top edge, so they are negative. The first row starts
        // at -130; a two-line icon row there has its centre at -194, and the next row starts at
        // -258.
        float top = -(Padding + TitleHeight);
        for (const Row& row : _menu->_rows) {
            if (!IsShown(row)) {
                continue;
            }
            const float height = static_cast<float>(row.Lines) * LineHeight;
            for (engine::RectTransform* piece : row.Pieces) {
                // This has to match the pivots: icons have theirs in the middle, lines at the top
                // edge.
                const float y = row.Centred ? top - height / 2.0f : top;
                piece->SetAnchoredPosition({piece->GetAnchoredPosition().x, y});
            }
            top -= height;
        }
        const float width = ButtonWidth(context);
        const float step = width + ButtonSpacing;
        // Centres the row of buttons: two of 300 are 330 apart, with centres at -165 and 165.
        const float first = -step * static_cast<float>(_menu->_buttons.size() - 1) / 2.0f;
        for (std::size_t index = 0; index < _menu->_buttons.size(); ++index) {
            auto* rect = _menu->_buttons[index]->GetSceneObject().GetComponent<engine::RectTransform>();
            rect->Place({0.5f, 0.0f}, {width, ButtonHeight}, {first + step * static_cast<float>(index), Padding + ButtonHeight / 2.0f});
            rect->SetPivot({0.5f, 0.5f});
        }
    }

private:
    // All buttons alike, wide enough for the longest caption.
    float ButtonWidth(const engine::LayoutContext& context) const
    {
        float widest = 0.0f;
        for (const engine::UiText* caption : _menu->_captions) {
            // Measured without a width limit, so the caption gives its length on one line and not
            // a wrapped width.
            widest = std::max(widest, caption->PreferredSize(context.Measurer, std::numeric_limits<float>::max()).x);
        }
        // A widest caption of 280 makes each button 360 wide; one of 200 would need 280 and gets
        // the minimum of 300.
        return std::max(MinButtonWidth, widest + 2.0f * CaptionPadding);
    }

    MenuPanel* _menu;
};

MenuPanel::MenuPanel(engine::SceneObject& object, const engine::Localization& texts, const std::string& titleKey)
    : _engine(object.GetEngine())
{
    _canvas = &object.AddComponent<engine::UiCanvas>();
    _canvas->SetLocalization(&texts);
    _canvas->SetSortOrder(SortOrder);

    _root = &_canvas->CreateChild("Backdrop");
    _root->Stretch();
    _backdrop = &_root->GetSceneObject().AddComponent<engine::UiImage>();
    _backdrop->SetColor(Backdrop);
    _group = &_root->GetSceneObject().AddComponent<engine::CanvasGroup>();

    _panel = &_root->CreateChild("Panel");
    _panel->Place({0.5f, 0.5f}, {Width, FittedHeight()});
    _panel->GetSceneObject().AddComponent<engine::UiImage>().SetColor(menu_widgets::PanelColor);
    _panel->GetSceneObject().AddComponent<Layout>(*this);

    engine::RectTransform& title = _panel->CreateChild("Title");
    title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetSizeDelta({0.0f, TitleHeight});
    title.SetAnchoredPosition({0.0f, -Padding});
    _title = &AddOutlinedText(title, 64.0f);
    _title->SetKey(titleKey);

    _root->GetSceneObject().SetActive(false);
}

// The running tween's callbacks hold this panel's pointer, so they must not outlive it.
MenuPanel::~MenuPanel()
{
    _engine.GetTweens().Cancel(this);
}

// Padding counts three times: above the title, between rows and buttons, and below the buttons.
// Three single lines give 320 + 192 = 512.
float MenuPanel::FittedHeight() const
{
    int lines = 0;
    for (const Row& row : _rows) {
        lines += IsShown(row) ? row.Lines : 0;
    }
    return Padding + TitleHeight + static_cast<float>(lines) * LineHeight + Padding + ButtonHeight + Padding;
}

// Hidden rows count too, so the names AddLine derives from this do not depend on what is shown.
int MenuPanel::LinesAdded() const
{
    int lines = 0;
    for (const Row& row : _rows) {
        lines += row.Lines;
    }
    return lines;
}

// The name carries the number of the line's last row: after a two-line icon row, a single line is
// called Line3.
engine::UiText& MenuPanel::AddLine(int lines)
{
    engine::RectTransform& line = _panel->CreateChild("Line" + std::to_string(LinesAdded() + lines));
    line.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    line.SetPivot({0.5f, 1.0f});
    // The line stretches with the panel's width, less the padding on both sides. Its vertical
    // place is left to Layout.
    line.SetSizeDelta({-2.0f * Padding, static_cast<float>(lines) * LineHeight});
    _rows.push_back({{&line}, lines, false});
    engine::UiText& text = AddOutlinedText(line, 40.0f);
    text.SetWrapping(true);
    return text;
}

std::vector<engine::RectTransform*> MenuPanel::AddIconRow(int count, float size)
{
    std::vector<engine::RectTransform*> icons;
    const float step = size + ButtonSpacing;
    // Three icons of 110 are 140 apart, with centres at -140, 0 and 140. Layout later changes only
    // their height in the panel.
    const float first = -step * static_cast<float>(count - 1) / 2.0f;
    for (int index = 0; index < count; ++index) {
        engine::RectTransform& icon = _panel->CreateChild("Icon" + std::to_string(index));
        icon.Place({0.5f, 1.0f}, {size, size}, {first + step * static_cast<float>(index), 0.0f});
        icon.SetPivot({0.5f, 0.5f});
        icon.GetSceneObject().AddComponent<engine::UiImage>().SetRaycastTarget(false);
        icons.push_back(&icon);
    }
    // Rounded up to whole lines so the icons fit: 110 / 64 gives 2 lines, or 128 units.
    _rows.push_back({icons, static_cast<int>(std::ceil(size / LineHeight)), true});
    return icons;
}

engine::UiButton& MenuPanel::AddButton(const std::string& name, const std::string& captionKey, std::function<void()> press)
{
    engine::RectTransform& rect = _panel->CreateChild(name);
    engine::SceneObject& object = rect.GetSceneObject();
    object.AddComponent<engine::UiImage>().SetColor(menu_widgets::ButtonColor);
    auto& button = object.AddComponent<engine::UiButton>();
    const std::size_t index = _buttons.size();
    _subscriptions += button.Clicked.Subscribe([this, index] { Press(index); });
    engine::RectTransform& caption = rect.CreateChild("Caption");
    caption.Stretch();
    engine::UiText& captionText = AddOutlinedText(caption, 44.0f);
    captionText.SetKey(captionKey);
    _captions.push_back(&captionText);
    _buttons.push_back(&button);
    _presses.push_back(std::move(press));
    return button;
}

bool MenuPanel::Press(std::size_t button)
{
    if (_locked || button >= _presses.size()) {
        return false;
    }
    // Locked before the action runs, since the action may itself close or reopen the menu and a
    // later lock would override that.
    SetLocked(true);
    _presses[button]();
    return true;
}

void MenuPanel::Open(std::function<void()> shown)
{
    _root->GetSceneObject().SetActive(true);
    SetLocked(true);
    // Starts from 0 even if the menu was partly in. The lock is lifted before the callback, which
    // may therefore press a button.
    Animate(0.0f, 1.0f, [this, shown = std::move(shown)] {
        SetLocked(false);
        if (shown) {
            shown();
        }
    });
}

void MenuPanel::Close(std::function<void()> hidden)
{
    SetLocked(true);
    // Starts from the present share, so a menu closed halfway in leaves from where it is without a
    // jump. The root is switched off before the callback, which already finds IsOpen false.
    Animate(_shown, 0.0f, [this, hidden = std::move(hidden)] {
        _root->GetSceneObject().SetActive(false);
        if (hidden) {
            hidden();
        }
    });
}

// Stops the running animation first, or its next step would move the panel again.
void MenuPanel::HideAtOnce()
{
    _engine.GetTweens().Cancel(this);
    SetLocked(true);
    ShowShare(0.0f);
    _root->GetSceneObject().SetActive(false);
}

// One owner key means one animation at a time. The starting share is applied at once, so the menu
// is not drawn in its old place before the first step.
void MenuPanel::Animate(float from, float to, std::function<void()> done)
{
    engine::TweenManager& tweens = _engine.GetTweens();
    tweens.Cancel(this);
    ShowShare(from);
    tweens.To(this, from, to, AnimationTime, [this](float share) { ShowShare(share); }).SetIgnoreTimeScale().OnComplete(std::move(done));
}

void MenuPanel::ShowShare(float shown)
{
    _shown = shown;
    // Halfway in, the alpha is 0.75 * 0.5 = 0.375.
    _backdrop->SetColor({Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a * shown});
    // The panel comes down from just above the screen to the middle.
    const float above = engine::UiCanvas::ReferenceHeight / 2.0f + FittedHeight() / 2.0f;
    // At share 0 the panel's lower edge touches the top of the reference screen; at 1 the offset
    // is gone.
    _panel->SetAnchoredPosition({0.0f, above * (1.0f - shown)});
}

// Flag and group change together: the flag stops Press, which the back key calls directly, and the
// group stops taps.
void MenuPanel::SetLocked(bool locked)
{
    _locked = locked;
    // A locked menu's buttons take no press; its backdrop still takes every tap.
    _group->SetInteractable(!locked);
}

// Stays true while the menu fades out; whether it takes a press is told by IsLocked.
bool MenuPanel::IsOpen() const
{
    return _root->GetSceneObject().IsActiveSelf();
}

} // namespace gridhold
