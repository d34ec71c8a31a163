/*
 * Loads a data folder, checks its scenes against the loaded content and turns the outcome into
 * printable text and an exit code. Load problems and scene problems gather in one list, and the
 * content counts as valid only if that list is still empty after both steps.
 */
#include "content/ValidateCommand.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/scenes/SceneValidator.h"

#include <fmt/format.h>

namespace gridhold {

ValidateCommandResult ValidateCommand::Run(const std::filesystem::path& dataFolder)
{
    // The scenes are checked against what could be read, so that one run reports every problem.
    ContentLoadResult result = ContentLoader::LoadForChecking(dataFolder);
    // Without content there is nothing to check the scenes against, so the load problems alone are
    // printed.
    if (result.Content != nullptr) {
        // The scene check receives the same problem list, so the emptiness test has to come after
        // it.
        const int scenes = SceneValidator::Check(dataFolder, *result.Content, result.Problems);
        if (result.Problems.empty()) {
            return {fmt::format("{}: valid: {}, {} scenes\n", dataFolder.string(), result.Content->Summary(), scenes), 0};
        }
    }
    std::string output;
    for (const ContentProblem& problem : result.Problems) {
        output += problem.ToString() + "\n";
    }
    // The ending follows the count: 1 gives "1 problem found", 3 gives "3 problems found".
    output += fmt::format("{}: {} problem{} found; the content is refused\n", dataFolder.string(), result.Problems.size(),
                          result.Problems.size() == 1 ? "" : "s");
    return {std::move(output), 1};
}

} // namespace gridhold
