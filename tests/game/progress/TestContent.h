#pragma once

#include "content/ContentDatabase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::test {

// A copy of the shipped data with a test's edits, loaded and initialised as the game's
// configuration (the level settings' caches built).
class TestContent {
public:
    struct Edit {
        // Path of the file in the data folder, such as "levels/Level_01_Alliance.json"; a file
        // that does not exist starts as an empty object.
        std::string File;
        std::function<void(nlohmann::json&)> Change;
    };

    explicit TestContent(const std::vector<Edit>& edits = {});
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;
    ~TestContent();

    const ContentDatabase& Content() const { return *_content; }
    const CampaignInfo& Campaign(std::string_view id) const;
    const CampaignLevel& Level(std::string_view id) const;
    const Booster& GetBooster(std::string_view id) const;
    const Unit& GetUnit(std::string_view id) const;
    const Ability& GetAbility(std::string_view id) const;

private:
    std::unique_ptr<ContentDatabase> _content;
};

} // namespace gridhold::test
