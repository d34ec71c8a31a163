#pragma once

#include <string_view>

namespace gridhold {

class CampaignProgress;

// Named flags and counters kept in the record of the current campaign (the game context's
// campaign in its campaign mode). Without a record, reads give the defaults and writes do
// nothing. Nothing here saves the file.
class CampaignStateUtility {
public:
    explicit CampaignStateUtility(CampaignProgress* progress) : _progress(progress) {}

    bool GetBool(std::string_view key, bool defaultValue) const;
    void SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);

    // A one-shot flag: the first call gives the default and flips the stored value, every later
    // call gives the flipped value. With a default of false: false once, then true.
    bool ProcessBool(std::string_view key, bool defaultValue);

private:
    CampaignProgress* _progress;
};

} // namespace gridhold
