#include "game/units/TestUnits.h"

#include "content/ContentDatabase.h"
#include "content/ReferenceResolver.h"
#include "content/UnitLoader.h"

#include <gtest/gtest.h>

namespace gridhold::testing {

std::unique_ptr<Unit> LoadTestUnit(const std::string& id, const nlohmann::json& document)
{
    static const ContentDatabase content;
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
    ReferenceResolver references;
    auto unit = UnitLoader::Load(document, id, {"units/" + id + ".json", problems, keys}, content, references);
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
    return unit;
}

} // namespace gridhold::testing
