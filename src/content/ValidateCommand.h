#pragma once

#include <filesystem>
#include <string>

namespace gridhold {

struct ValidateCommandResult {
    // One problem per line, or a one-line summary of what was loaded.
    std::string Output;
    // 0 when the content is valid, 1 when it has any problem.
    int ExitCode = 0;
};

// The "validate" subcommand: checks a data folder the way the game loads it.
class ValidateCommand {
public:
    static ValidateCommandResult Run(const std::filesystem::path& dataFolder);
};

} // namespace gridhold
