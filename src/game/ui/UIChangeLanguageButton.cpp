/*
 * Each click moves the texts one language on in the list and stores the choice; without texts or
 * languages it does nothing.
 */
#include "game/ui/UIChangeLanguageButton.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>

namespace gridhold {

void UIChangeLanguageButton::OnClickInner()
{
    if (_texts == nullptr || _texts->Languages().empty()) {
        return;
    }
    const auto& languages = _texts->Languages();
    const auto current = std::find(languages.begin(), languages.end(), _texts->CurrentLanguage());
    // A current language missing from the list also leads to the first; that test must precede the
    // one on current + 1.
    const auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    _texts->SetCurrentLanguage(*next);
    GetEngine().GetPreferences().SetString(LanguageKey, *next);
}

} // namespace gridhold
