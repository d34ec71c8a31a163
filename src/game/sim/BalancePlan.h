#pragma once

#include "game/sim/SimulationOptions.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

class ContentDatabase;

// The runs `gridhold balance` plays: every campaign level of the content in every level mode and
// difficulty, with each bot, each with the options `gridhold sim` has by default. The order is
// fixed: levels as the content lists them, then modes, difficulties and bots.
class BalancePlan {
public:
    // Nobody defending, then the reference player.
    static const std::array<std::string_view, 2> Bots;

    // Only the levels named in `levels` when it is not empty, in the content's order.
    static std::vector<SimulationOptions> Runs(const ContentDatabase& content, const std::filesystem::path& contentFolder,
                                               const std::vector<std::string>& levels);
};

} // namespace gridhold
