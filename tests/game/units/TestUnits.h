#pragma once

#include "content/units/Unit.h"
#include "game/world/IUpgradeStates.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::testing {

// A tower unit read from a unit file's JSON, as the content loader reads it; a load problem
// fails the test.
std::unique_ptr<Unit> LoadTestUnit(const std::string& id, const nlohmann::json& document);

// The problems the loader finds in a unit file, as "file: /pointer: message" lines.
std::vector<std::string> UnitProblems(const std::string& id, const nlohmann::json& document);

// Research where exactly the listed elements are bought.
class TestUpgradeStates final : public IUpgradeStates {
public:
    TestUpgradeStates() = default;
    TestUpgradeStates(std::initializer_list<std::string> opened) : _opened(opened) {}

    void Open(std::string elementId) { _opened.insert(std::move(elementId)); }

    bool IsUpgradeOpened(const IUpgradable&, std::string_view elementId) const override
    {
        return _opened.contains(std::string(elementId));
    }

private:
    std::set<std::string> _opened;
};

} // namespace gridhold::testing
