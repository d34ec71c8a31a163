#pragma once

#include <memory>

namespace gridhold {

class CampaignGameContext;

// Holder of the process-wide game context. It lives in static storage, so it outlives every
// scene change.
class Game {
public:
    // Replaces the current context. Holders of the old one keep it alive until they let go.
    static void Provide(std::shared_ptr<CampaignGameContext> context);
    // The current context, created on first use for the first configured campaign, so a level
    // scene started directly still has one.
    static std::shared_ptr<CampaignGameContext> GetContext();

private:
    static inline std::shared_ptr<CampaignGameContext> s_context;
};

} // namespace gridhold
