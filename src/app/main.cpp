// The gridhold command-line tool: the game's window, headless simulation and content tools.
#include "content/ValidateCommand.h"
#include "frontend/WindowArguments.h"
#include "frontend/WindowCommand.h"
#include "game/replay/GoldenCommand.h"
#include "game/replay/ReplayCommand.h"
#include "game/sim/BalanceCommand.h"
#include "game/sim/MonkeyCommand.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationCommand.h"
#include "game/sim/SimulationOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    CLI::App app {"Gridhold: a tower-defense game. Command-line tools for the headless game."};
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "gridhold 0.1.0");

    std::string dataFolder = "data";
    CLI::App* validate = app.add_subcommand("validate", "Check a data folder and print every problem in it");
    validate->add_option("DATA_DIR", dataFolder, "The data folder (default: data)");

    // The window: `gridhold --level ID` plays a level; `watch` shows a bot playing it; `shot`
    // plays it without a screen and writes a picture.
    // Numbers are taken as text and read by the commands, which refuse what is out of range.
    const gridhold::SimulationOptions runDefaults;
    const struct {
        std::string Seed;
        std::string MaxSeconds;
    } defaults {std::to_string(runDefaults.Seed), fmt::format("{}", runDefaults.MaxSeconds)};
    gridhold::frontend::WindowArguments window;
    auto addLevelOptions = [&window, &defaults](CLI::App& command, bool levelRequired) {
        CLI::Option* level = command.add_option("--level", window.Level, "Level id, for example Level_01_Alliance");
        if (levelRequired) {
            level->required();
        }
        command.add_option("--mode", window.Mode, "Level mode: Normal, Heroic or Iron")->capture_default_str();
        command.add_option("--difficulty", window.Difficulty, "Easy, Normal, Hard or Hardcore")->capture_default_str();
        command.add_option("--size", window.Size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
        command.add_option("--seed", window.Seed, "Seed of the run's randomness")->type_name("N")->default_str(defaults.Seed);
        command.add_option("--content", window.ContentDir, "The game's data folder")->capture_default_str();
        command.add_option("--data-dir", window.DataDir, "Folder of the progress and preferences");
        command.add_option("--language", window.Language, "Language of the texts, for example en or ru");
        command.add_option("--font", window.Font, "A TrueType font for the game's texts");
        command.add_option("--ui-tree", window.UiTree, "Write what the interface shows, as JSON, to this file whenever it changes");
    };
    addLevelOptions(app, false);
    app.add_flag("--fullscreen", window.Fullscreen, "Open the window full screen (F11 toggles)");
    CLI::App* watch = app.add_subcommand("watch", "Open a level in a window and watch a bot play it");
    addLevelOptions(*watch, true);
    watch->add_option("--bot", window.Bot, "Who plays: " + gridhold::Simulation::KnownBots())->required();
    watch->add_option("--speed", window.Speed, "1, 2 or max")->capture_default_str();
    CLI::App* shot = app.add_subcommand(
        "shot", "Play a level without a screen and write its picture as a PNG (without --level: the game from its splash)");
    addLevelOptions(*shot, false);
    shot->add_option("--bot", window.Bot, "Who plays: " + gridhold::Simulation::KnownBots() + " (nobody when absent)");
    shot->add_option("--seconds", window.Seconds, "Game seconds to play before the picture")->type_name("SECONDS")->required();
    shot->add_option("--out", window.Out, "The PNG file to write")->required();
    shot->add_option("--min-colours", window.MinColours, "Fail when the picture has fewer colours (a blank picture)")
        ->type_name("N");

    gridhold::SimulationArguments simulation;
    CLI::App* sim = app.add_subcommand("sim", "Play a level headless as fast as possible and print its result as JSON");
    sim->add_option("--level", simulation.Level, "Level id, for example Level_01_Alliance")->required();
    sim->add_option("--mode", simulation.Mode, "Level mode: Normal, Heroic or Iron")->capture_default_str();
    sim->add_option("--difficulty", simulation.Difficulty, "Easy, Normal, Hard or Hardcore")->capture_default_str();
    sim->add_option("--campaign-mode", simulation.CampaignMode, "Normal or Hardcore")->capture_default_str();
    sim->add_option("--bot", simulation.Bot, "Who plays: none")->capture_default_str();
    sim->add_option("--seed", simulation.Seed, "Seed of the run's randomness")->type_name("N")->default_str(defaults.Seed);
    sim->add_option("--data-dir", simulation.DataDir, "Folder of the progress (default: a fresh temporary folder)");
    sim->add_option("--content", simulation.ContentDir, "The game's data folder")->capture_default_str();
    sim->add_option("--language", simulation.Language, "Language of the texts, for example en or ru");
    sim->add_option("--max-seconds", simulation.MaxSeconds, "Game seconds before the run ends in a time-out")
        ->type_name("SECONDS")
        ->default_str(defaults.MaxSeconds);
    sim->add_flag("--events", simulation.Events, "Also print one JSON line per game event");
    sim->add_option("--hash-every", simulation.HashEvery, "Also print the full state hash every N fixed steps")
        ->type_name("N");

    gridhold::BalanceArguments balancing;
    CLI::App* balance = app.add_subcommand(
        "balance", "Play every campaign level, mode and difficulty with each bot, on several threads, and print a table");
    balance->add_option("--jobs", balancing.Jobs, "Runs played at once (default: one per processor core)")
        ->type_name("N");
    balance->add_option("--csv", balancing.CsvFile, "Write the rows as CSV to this file instead of the table");
    balance->add_option("--content", balancing.ContentDir, "The game's data folder")->capture_default_str();
    balance->add_option("--level", balancing.Levels, "Only this level (repeatable)")->allow_extra_args(false);

    gridhold::GoldenArguments golden;
    CLI::App* goldenRuns = app.add_subcommand(
        "golden", "Play the golden run of every campaign level and mode, and record them or compare with them");
    goldenRuns->add_option("--record", golden.RecordFolder, "Write the runs into this folder");
    goldenRuns->add_option("--check", golden.CheckFolder, "Compare the runs with those in this folder");
    goldenRuns->add_option("--content", golden.ContentDir, "The game's data folder")->capture_default_str();
    goldenRuns->add_option("--jobs", golden.Jobs, "Runs played at once (default: one per processor core)")
        ->type_name("N");

    // Recorded games: the window's level commands and `sim` record, `replay` plays a recording again.
    const std::string recordHelp = "Record the game (its inputs and state hashes) into this JSON file";
    app.add_option("--record", window.Record, recordHelp);
    watch->add_option("--record", window.Record, recordHelp);
    std::string simRecord;
    sim->add_option("--record", simRecord, recordHelp);
    std::string replayFile;
    std::string replayContent = "data";
    CLI::App* replay = app.add_subcommand("replay", "Play a recorded game headless and check its state hashes");
    replay->add_option("FILE", replayFile, "The recording")->required();
    replay->add_option("--content", replayContent, "The game's data folder")->capture_default_str();

    gridhold::MonkeyArguments monkeying;
    CLI::App* monkey = app.add_subcommand(
        "monkey", "Tap a level at random for a while, restarting it whenever it ends, and check its invariants every step");
    monkey->add_option("--level", monkeying.Level, "Level id, for example Level_01_Alliance")->required();
    monkey->add_option("--mode", monkeying.Mode, "Level mode: Normal, Heroic or Iron")->capture_default_str();
    monkey->add_option("--difficulty", monkeying.Difficulty, "Easy, Normal, Hard or Hardcore")->capture_default_str();
    monkey->add_option("--content", monkeying.ContentDir, "The game's data folder")->capture_default_str();
    monkey->add_option("--minutes", monkeying.Minutes, "Real minutes to play (fractions allowed)")->capture_default_str();
    monkey->add_option("--seed", monkeying.Seed, "Seed of the taps")->type_name("N")->capture_default_str();
    monkey->add_option("--steps", monkeying.Steps, "Stop after this many steps (to replay a failure)")->type_name("N");

    CLI11_PARSE(app, argc, argv);
    if (monkey->parsed()) {
        return gridhold::MonkeyCommand::Run(monkeying, std::cout, std::cerr);
    }
    if (goldenRuns->parsed()) {
        return gridhold::GoldenCommand::Run(golden, std::cout, std::cerr);
    }
    if (replay->parsed()) {
        return gridhold::ReplayCommand::Run(replayFile, replayContent, std::cout, std::cerr);
    }
    if (sim->parsed() && !simRecord.empty()) {
        return gridhold::ReplayCommand::RecordSimulation(simulation, simRecord, std::cout, std::cerr);
    }
    if (sim->parsed()) {
        return gridhold::SimulationCommand::Run(simulation, std::cout, std::cerr);
    }
    if (balance->parsed()) {
        return gridhold::BalanceCommand::Run(balancing, std::cout, std::cerr);
    }
    if (watch->parsed()) {
        return gridhold::frontend::WindowCommand::Watch(window, std::cerr);
    }
    if (shot->parsed()) {
        return gridhold::frontend::WindowCommand::Shot(window, std::cout, std::cerr);
    }
    if (!window.Level.empty() && app.get_subcommands().empty()) {
        return gridhold::frontend::WindowCommand::Play(window, std::cerr);
    }
    if (validate->parsed()) {
        const gridhold::ValidateCommandResult result = gridhold::ValidateCommand::Run(dataFolder);
        std::cout << result.Output;
        return result.ExitCode;
    }
    // No level and no command: the game as a player starts it.
    return gridhold::frontend::WindowCommand::Start(window, std::cerr);
}
