#include "content/ValidateCommand.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"

#include <fmt/format.h>

namespace gridhold {

ValidateCommandResult ValidateCommand::Run(const std::filesystem::path& dataFolder)
{
    const ContentLoadResult result = ContentLoader::Load(dataFolder);
    if (result.Content != nullptr) {
        return {fmt::format("{}: valid: {}\n", dataFolder.string(), result.Content->Summary()), 0};
    }
    std::string output;
    for (const ContentProblem& problem : result.Problems) {
        output += problem.ToString() + "\n";
    }
    output += fmt::format("{}: {} problem{} found; the content is refused\n", dataFolder.string(), result.Problems.size(),
                          result.Problems.size() == 1 ? "" : "s");
    return {std::move(output), 1};
}

} // namespace gridhold
