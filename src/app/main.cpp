// The gridhold command-line tool: headless simulation and content tools.
#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app {"Gridhold: a tower-defense game. Command-line tools for the headless game."};
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "gridhold 0.1.0");
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return 0;
}
