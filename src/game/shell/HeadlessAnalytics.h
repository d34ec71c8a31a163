#pragma once

#include "game/shell/IAnalytics.h"

#include <vector>

namespace gridhold {

// Analytics for headless runs: the events are kept in order instead of being sent.
class HeadlessAnalytics final : public IAnalytics {
public:
    struct Progression {
        ProgressionStatus Status;
        std::string Progression01;
        std::string Progression02;
        std::optional<int> Score;

        bool operator==(const Progression&) const = default;
    };

    void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                          const std::string& progression02, std::optional<int> score) override
    {
        _progressions.push_back({status, progression01, progression02, score});
    }

    void DesignEvent(const std::string& name) override { _designs.push_back(name); }

    const std::vector<Progression>& Progressions() const { return _progressions; }
    const std::vector<std::string>& Designs() const { return _designs; }

private:
    std::vector<Progression> _progressions;
    std::vector<std::string> _designs;
};

} // namespace gridhold
