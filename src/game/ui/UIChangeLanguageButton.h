#pragma once

#include "game/ui/UIBaseButton.h"

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// Switches the texts to the next language of the content (after the last, the first again) and
// keeps the choice in the preferences; every canvas translates its texts again at once.
class UIChangeLanguageButton final : public UIBaseButton {
public:
    static constexpr const char* LanguageKey = "lang";

    void SetTexts(engine::Localization& texts) { _texts = &texts; }

protected:
    void OnClickInner() override;

private:
    engine::Localization* _texts = nullptr;
};

} // namespace gridhold
