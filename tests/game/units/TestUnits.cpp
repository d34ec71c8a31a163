/*
 * Runs unit JSON through UnitLoader for the tests; both public helpers share Load and differ only
 * in turning the collected problems into test failures or into text.
 */
#include "game/units/TestUnits.h"

#include "content/ContentDatabase.h"
#include "content/json/ReferenceResolver.h"
#include "content/units/UnitLoader.h"

#include <gtest/gtest.h>

namespace gridhold::testing {

namespace {

std::unique_ptr<Unit> Load(const std::string& id, const nlohmann::json& document, std::vector<ContentProblem>& problems)
{
    // One default-constructed database serves all calls, while keys and references are new for
    // each call and dropped unread on return.
    static const ContentDatabase content;
    std::vector<LocalizationKeyUse> keys;
    ReferenceResolver references;
    return UnitLoader::Load(document, id, {"units/" + id + ".json", problems, keys}, content, references);
}

} // namespace

std::unique_ptr<Unit> LoadTestUnit(const std::string& id, const nlohmann::json& document)
{
    std::vector<ContentProblem> problems;
    auto unit = Load(id, document, problems);
    for (const ContentProblem& problem : problems) {
        // ADD_FAILURE does not stop the test, so all problems are reported and the unit is still
        // returned.
        ADD_FAILURE() << problem.ToString();
    }
    return unit;
}

std::vector<std::string> UnitProblems(const std::string& id, const nlohmann::json& document)
{
    std::vector<ContentProblem> problems;
    Load(id, document, problems);
    std::vector<std::string> lines;
    for (const ContentProblem& problem : problems) {
        lines.push_back(problem.ToString());
    }
    return lines;
}

} // namespace gridhold::testing
