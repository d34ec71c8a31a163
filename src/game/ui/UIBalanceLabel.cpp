/*
 * Keeps a label equal to one balance of the record by listening while enabled. The currency id
 * chosen at construction decides both the event subscribed to and the getter read. Show compares
 * the new value with the last one shown to pick the flash colour, then Flash eases the label back
 * to its original colour.
 */
#include "game/ui/UIBalanceLabel.h"

#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/progress/CampaignProgress.h"

#include <algorithm>
#include <utility>

namespace gridhold {

UIBalanceLabel::UIBalanceLabel(engine::UiText& label, CampaignProgress& record, std::string currencyId)
    : _label(&label), _record(&record), _currencyId(std::move(currencyId)), _defaultColor(label.GetColor())
{
}

void UIBalanceLabel::OnEnable()
{
    if (_currencyId.empty()) {
        _changed = _record->OnResearchPointsChanged.Subscribe([this](int) { Show(ReadBalance(), true); });
    } else {
        _changed = _record->OnCurrencyBalanceChanged.Subscribe([this](const std::string& currency, std::int64_t) {
            // The event reports changes of other currencies too, and those must not flash this
            // label.
            if (currency == _currencyId) {
                Show(ReadBalance(), true);
            }
        });
    }
    // Picks up what changed while the label was disabled, without a flash.
    Show(ReadBalance(), false);
}

void UIBalanceLabel::OnDisable()
{
    _changed = {};
}

std::int64_t UIBalanceLabel::ReadBalance() const
{
    return _currencyId.empty() ? _record->GetResearchPointsBalance() : _record->GetCurrencyBalanceValue(_currencyId);
}

void UIBalanceLabel::Show(std::int64_t value, bool flash)
{
    if (flash) {
        StopRoutine(_flash);
        // Compared before `_shownValue` is overwritten: 50 to 30 gives -20 and the loss colour; an
        // equal value counts as a gain.
        _flash = StartRoutine(Flash(value - _shownValue < 0 ? LossColor : GainColor));
    }
    _shownValue = value;
    _label->SetText(std::to_string(value));
}

engine::Routine UIBalanceLabel::Flash(engine::Color from)
{
    _label->SetColor(from);
    float t = 0.0f;
    while (t < 1.0f) {
        t = std::min(1.0f, t + GetTime().DeltaTime());
        // Blends from the present colour, not from `from`, so the fade speeds up: a channel going
        // from 0 to 1 reaches 0.1 at t = 0.1, then 0.28 at t = 0.2. At t = 1 it lands on the
        // default.
        const engine::Color current = _label->GetColor();
        _label->SetColor({current.r + (_defaultColor.r - current.r) * t, current.g + (_defaultColor.g - current.g) * t,
                          current.b + (_defaultColor.b - current.b) * t, current.a + (_defaultColor.a - current.a) * t});
        co_await engine::NextFrame {};
    }
}

} // namespace gridhold
