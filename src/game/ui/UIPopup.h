#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "game/ui/PopupParameters.h"
#include "game/ui/UIElement.h"

#include <memory>
#include <string>

namespace gridhold {

// A modal window that slides down from above its parent to the middle and back up again. It is
// locked while it slides: a hide asked for then is ignored, so a popup cannot be closed before it
// has arrived. It is shown with a parameter record of its kind, which it reads into its view.
class UIPopup : public UIElement {
public:
    // Raised when hiding starts.
    engine::Event<> HideBegin;
    // Raised when the slide in has ended, with the popup's object name.
    engine::Event<const std::string&> Shown;

    void Show(std::shared_ptr<const PopupParameters> parameters, float animationTime, engine::Ease showEase,
              engine::Ease hideEase, bool ignoreTimeScale);
    void Hide();
    void HideInstantly();

    bool Locked() const { return _locked; }
    bool IsOpen() const;
    const PopupParameters* Parameters() const { return _parameters.get(); }

protected:
    // Fills the view from the parameters; runs before the popup appears.
    virtual void ApplyParameters() {}
    virtual void ShowComplete();

private:
    engine::Routine SlideIn();
    // The anchored height at which the popup sits just above its parent's top edge.
    float HiddenHeight() const;

    std::shared_ptr<const PopupParameters> _parameters;
    float _animationTime = 0.5f;
    engine::Ease _showEase = engine::Ease::Linear;
    engine::Ease _hideEase = engine::Ease::Linear;
    bool _ignoreTimeScale = true;
    bool _locked = false;
};

} // namespace gridhold
