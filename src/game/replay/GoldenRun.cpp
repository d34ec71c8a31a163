/*
 * Turns one golden run into the simulator options that play it, into the text of its file and
 * back, and compares two runs. A run gets its hashes while it is played and its result through
 * SetResult, and ToJson writes both out. FromJson accepts only a file whose format, difficulty,
 * bot and hash interval match the constants here, so the two runs given to FirstDifference were
 * played under the same settings.
 */
#include "game/replay/GoldenRun.h"

#include "game/sim/GreedyBot.h"
#include "game/sim/SimulationOptions.h"
#include "game/sim/SimulationResult.h"

#include <fmt/format.h>

#include <algorithm>

namespace gridhold {
namespace {

using nlohmann::ordered_json;

// An index past the end means this run stopped before the other one did.
std::string DescribeStep(const std::vector<GoldenRun::StepHash>& hashes, std::size_t index)
{
    return index < hashes.size() ? hashes[index].Hash : std::string("no hash (the run had ended)");
}

} // namespace

std::string GoldenRun::FileName() const
{
    return Level + "." + std::string(EnumName(Mode)) + ".json";
}

SimulationOptions GoldenRun::Options(const std::string& contentFolder) const
{
    SimulationOptions options;
    options.LevelId = Level;
    options.Mode = Mode;
    options.Difficulty = Difficulty;
    options.Bot = GreedyBot::Name;
    options.ContentFolder = contentFolder;
    options.HashEvery = HashEvery;
    return options;
}

void GoldenRun::SetResult(const SimulationResult& result)
{
    Result = ordered_json::parse(result.ToJson());
    // Left in, the wall time would make FirstDifference report a change on each check.
    Result.erase("wallMs");
}

std::string GoldenRun::ToJson() const
{
    // Doubled braces are fmt's escape for a literal brace. The level goes through the JSON writer,
    // which quotes and escapes it; the other strings are put between quotes as they are.
    std::string text = fmt::format("{{\n  \"format\": {},\n  \"level\": {},\n  \"mode\": \"{}\",\n  \"difficulty\": \"{}\",\n"
                                   "  \"bot\": \"{}\",\n  \"hashEvery\": {},\n  \"hashes\": [",
                                   FormatVersion, ordered_json(Level).dump(), EnumName(Mode), EnumName(Difficulty),
                                   GreedyBot::Name, HashEvery);
    for (std::size_t index = 0; index < Hashes.size(); ++index) {
        // The comma goes before each entry but the first, so the last one has none after it, as
        // JSON requires.
        text += fmt::format("{}\n    [{}, \"{}\"]", index == 0 ? "" : ",", Hashes[index].Step, Hashes[index].Hash);
    }
    text += fmt::format("\n  ],\n  \"result\": {}\n}}\n", Result.dump());
    return text;
}

std::optional<GoldenRun> GoldenRun::FromJson(const std::string& text, std::string& error)
{
    // With `false` as the last argument, malformed text gives a discarded value instead of an
    // exception.
    const ordered_json document = ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // A missing format reads as 0, which is not FormatVersion, so it is refused too.
    if (document.value("format", 0) != FormatVersion) {
        error = fmt::format("format {} is not {}; re-record the golden runs", document.value("format", 0), FormatVersion);
        return std::nullopt;
    }
    // at() throws for a missing key and get() for a value of the wrong type; the catch below turns
    // either into a refusal with its reason.
    try {
        GoldenRun run;
        run.Level = document.at("level").get<std::string>();
        const std::optional<LevelMode> mode = ParseEnum<LevelMode>(document.at("mode").get<std::string>());
        if (!mode) {
            error = "unknown mode '" + document.at("mode").get<std::string>() + "'";
            return std::nullopt;
        }
        run.Mode = *mode;
        // These three are constants of the type, not fields of a run, so a file with other values
        // could not be represented.
        if (document.at("difficulty").get<std::string>() != EnumName(Difficulty) || document.at("bot") != GreedyBot::Name
            || document.at("hashEvery").get<long long>() != HashEvery) {
            error = "played otherwise than golden runs are (difficulty, bot or hash interval)";
            return std::nullopt;
        }
        for (const auto& entry : document.at("hashes")) {
            run.Hashes.push_back({entry.at(0).get<long long>(), entry.at(1).get<std::string>()});
        }
        run.Result = document.at("result");
        return run;
    } catch (const nlohmann::json::exception& problem) {
        error = problem.what();
        return std::nullopt;
    }
}

std::string GoldenRun::FirstDifference(const GoldenRun& expected, const GoldenRun& actual)
{
    // Goes on to the end of the longer list, so a run that stopped early counts as different. With
    // 3 expected hashes and 2 actual ones that agree, index 2 reports the expected step and "no
    // hash (the run had ended)" for the actual run.
    const std::size_t longest = std::max(expected.Hashes.size(), actual.Hashes.size());
    for (std::size_t index = 0; index < longest; ++index) {
        const bool bothReached = index < expected.Hashes.size() && index < actual.Hashes.size();
        if (!bothReached || expected.Hashes[index] != actual.Hashes[index]) {
            const long long step = index < expected.Hashes.size() ? expected.Hashes[index].Step : actual.Hashes[index].Step;
            return fmt::format("first difference at step {}: expected {}, got {}", step,
                               DescribeStep(expected.Hashes, index), DescribeStep(actual.Hashes, index));
        }
    }
    // Reached only when all hashes agree. The ordered JSON keeps the fields in the order they were
    // written, which decides which difference comes first.
    for (const auto& [field, value] : expected.Result.items()) {
        const auto found = actual.Result.find(field);
        const std::string got = found != actual.Result.end() ? found->dump() : "nothing";
        if (found == actual.Result.end() || *found != value) {
            return fmt::format("the result's {} differs: expected {}, got {}", field, value.dump(), got);
        }
    }
    return {};
}

} // namespace gridhold
