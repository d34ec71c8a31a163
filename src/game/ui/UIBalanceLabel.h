#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace gridhold::engine {
class UiText;
}

namespace gridhold {

class CampaignProgress;

// A balance of the current campaign record (the coins of one currency, or the research points)
// that follows its changes while shown: a loss flashes red and a gain green, fading back to the
// label's colour over about a second.
class UIBalanceLabel : public engine::Component {
public:
    static constexpr engine::Color LossColor {1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color GainColor {0.0f, 1.0f, 0.0f, 1.0f};

    // `currencyId` empty: the research points.
    UIBalanceLabel(engine::UiText& label, CampaignProgress& record, std::string currencyId);

    std::int64_t ShownValue() const { return _shownValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int64_t ReadBalance() const;
    void Show(std::int64_t value, bool flash);
    engine::Routine Flash(engine::Color from);

    engine::UiText* _label;
    CampaignProgress* _record;
    std::string _currencyId;
    engine::Color _defaultColor;
    std::int64_t _shownValue = 0;
    engine::RoutineId _flash = 0;
    engine::Subscription _changed;
};

} // namespace gridhold
