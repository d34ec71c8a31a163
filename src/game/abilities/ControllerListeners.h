#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <vector>

namespace gridhold {

// What a manager hears from the ability or booster objects it spawned: each is listened to
// until it is applied (for its start) and until it goes back to its pool (for its end), and
// several may run at once.
template <typename TController>
class ControllerListeners {
public:
    template <typename TApplied, typename TFinished>
    void Listen(TController& controller, TApplied onApplied, TFinished onFinished)
    {
        _entries.push_back({&controller, controller.OnApplied.Subscribe(std::move(onApplied)),
                            controller.OnFinished.Subscribe(std::move(onFinished))});
    }

    void StopHearingApplied(const TController& controller)
    {
        const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                        [&controller](const Entry& candidate) { return candidate.Controller == &controller; });
        if (entry != _entries.end()) {
            entry->Applied.Reset();
        }
    }

    void Forget(const TController& controller)
    {
        std::erase_if(_entries, [&controller](const Entry& entry) { return entry.Controller == &controller; });
    }

private:
    struct Entry {
        const TController* Controller;
        engine::Subscription Applied;
        engine::Subscription Finished;
    };

    std::vector<Entry> _entries;
};

} // namespace gridhold
