// The gridhold command-line tool: headless simulation and content tools.
#include "content/ValidateCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app {"Gridhold: a tower-defense game. Command-line tools for the headless game."};
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "gridhold 0.1.0");

    std::string dataFolder = "data";
    CLI::App* validate = app.add_subcommand("validate", "Check a data folder and print every problem in it");
    validate->add_option("DATA_DIR", dataFolder, "The data folder (default: data)");

    CLI11_PARSE(app, argc, argv);
    if (validate->parsed()) {
        const gridhold::ValidateCommandResult result = gridhold::ValidateCommand::Run(dataFolder);
        std::cout << result.Output;
        return result.ExitCode;
    }
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return 0;
}
