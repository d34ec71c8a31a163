#pragma once

#include <string_view>

namespace gridhold {

class CampaignProgress;

// Named flags and counters kept in the record of the current campaign (the game context's
// campaign in its campaign mode). Nothing here saves the file.
class CampaignStateUtility {
public:
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);

    // A one-shot flag: the first call gives the default and flips the stored value, every later
    // call gives the flipped value. With a default of false: false once, then true.
    static bool ProcessBool(std::string_view key, bool defaultValue);

private:
    // Null, with an error logged, when the context has no campaign.
    static CampaignProgress* CurrentProgress();
};

} // namespace gridhold
