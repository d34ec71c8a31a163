// The source tree's layering: layers include only the layers below them, the rules never see SDL,
// and the rooms of the game layer include each other without a cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Bottom up: a layer may include its own files and those of the layers before it.
const std::vector<std::string> Layers {"engine", "content", "game", "frontend", "app"};
// These layers may not include a header whose path begins with "SDL". The rule stands apart from
// the ranking, because SDL is no layer and has no rank of its own.
const std::set<std::string> HeadlessLayers {"engine", "content", "game"};

// Layer and Room come from the path and Includes from the text, so the checks also run on
// hand-written lists without touching the disk.
struct SourceFile {
    std::string Layer;
    // The folder under src/<layer>/, empty for a file at the layer's top.
    std::string Room;
    std::string Path;
    std::vector<std::string> Includes;
};

// Reads the .h and .cpp files under the root line by line, without preprocessing: an include
// inside an inactive #if counts as well. A root that does not exist makes the directory iterator
// throw.
std::vector<SourceFile> ReadSources(const std::filesystem::path& sourceRoot)
{
    // Captures the name between quotes or angle brackets. Just whitespace may stand before the #,
    // so an include behind // is not matched.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), sourceRoot);
        SourceFile file;
        file.Path = relative.generic_string();
        auto part = relative.begin();
        file.Layer = part->string();
        // A room needs at least three path parts: game/level/Gameplay.cpp gives "level", while
        // frontend/Window.cpp has two parts and leaves Room empty.
        if (std::next(part) != relative.end() && std::next(std::next(part)) != relative.end()) {
            file.Room = std::next(part)->string();
        }
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, match, include)) {
                file.Includes.push_back(match[1]);
            }
        }
        files.push_back(std::move(file));
    }
    // Directory iteration has no specified order; sorting by path keeps the reported violations in
    // the same order on every machine.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.Path < b.Path; });
    return files;
}

// The layer's index from the bottom. An unknown name gives Layers.size(), which is above every
// real layer, so callers must rule that out before comparing.
std::ptrdiff_t Rank(const std::string& layer)
{
    return std::find(Layers.begin(), Layers.end(), layer) - Layers.begin();
}

// "file includes header" for every include that reaches up a layer or pulls SDL into the rules.
std::vector<std::string> LayerViolations(const std::vector<SourceFile>& files)
{
    std::vector<std::string> violations;
    for (const SourceFile& file : files) {
        for (const std::string& included : file.Includes) {
            // Without a slash, find returns npos and the whole name is kept: "vector" stays
            // "vector" and is not a known layer.
            const std::string target = included.substr(0, included.find('/'));
            const bool known = Rank(target) < static_cast<std::ptrdiff_t>(Layers.size());
            // Without the known test, each standard header would rank above the including file and
            // be reported. Equal ranks pass, so a layer may include itself.
            if ((known && Rank(target) > Rank(file.Layer))
                || (HeadlessLayers.contains(file.Layer) && included.rfind("SDL", 0) == 0)) {
                violations.push_back(file.Path + " includes " + included);
            }
        }
    }
    return violations;
}

using RoomGraph = std::map<std::string, std::set<std::string>>;

RoomGraph GameRooms(const std::vector<SourceFile>& files)
{
    RoomGraph graph;
    for (const SourceFile& file : files) {
        if (file.Layer != "game") {
            continue;
        }
        // Creates the room even if it includes no other, so that the caller can look it up and
        // find an empty set.
        graph[file.Room];
        for (const std::string& included : file.Includes) {
            if (included.rfind("game/", 0) != 0) {
                continue;
            }
            // The 5 is the length of "game/". In "game/level/Gameplay.h" the next slash is at 10,
            // so 10 - 5 = 5 characters are taken: "level".
            const std::string room = included.substr(5, included.find('/', 5) - 5);
            if (room != file.Room) {
                graph[file.Room].insert(room);
            }
        }
    }
    return graph;
}

// One cycle as "a -> b -> ... -> a", or empty when the rooms include each other without one.
std::string FindCycle(const RoomGraph& graph)
{
    // New must stay the first value: marks[...] value-initialises a room it has not met, which
    // makes it New. Open means on the current path, Done means explored without finding a cycle.
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string cycle;
    // Depth-first search. The lambda receives itself as self in order to recurse, and true means
    // that cycle is filled and all callers should return at once.
    const auto visit = [&](const auto& self, const std::string& room) -> bool {
        marks[room] = Mark::Open;
        path.push_back(room);
        const auto edges = graph.find(room);
        // A room that is included but has no entry in the graph counts as one without edges.
        for (const std::string& next : edges != graph.end() ? edges->second : std::set<std::string> {}) {
            if (marks[next] == Mark::Open) {
                // The path may have a lead-in before the cycle, so output starts where next first
                // stands. With the path level, towers and next = level this gives "level -> towers
                // -> level".
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    cycle += *it + " -> ";
                }
                cycle += next;
                return true;
            }
            if (marks[next] == Mark::New && self(self, next)) {
                return true;
            }
        }
        // Reached when no edge led to a cycle. Done keeps later searches from walking this room
        // again or taking it for part of their own path.
        path.pop_back();
        marks[room] = Mark::Done;
        return false;
    };
    // One start may not reach every room, so each one still New starts a search. The map's sorted
    // keys fix which cycle is found first.
    for (const auto& [room, edges] : graph) {
        if (marks[room] == Mark::New && visit(visit, room)) {
            return cycle;
        }
    }
    return {};
}

TEST(IncludeGraph, LayersIncludeOnlyWhatIsBelowThemAndTheRulesNeverSeeSdl)
{
    const std::vector<SourceFile> files = ReadSources(std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "src");
    // With few or no files the violation list could be empty for the wrong reason, so the test
    // stops here instead of passing.
    ASSERT_GT(files.size(), 100u) << "the source tree was not found";
    const std::vector<std::string> violations = LayerViolations(files);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(IncludeGraph, GameRoomsIncludeEachOtherWithoutACycle)
{
    const RoomGraph rooms = GameRooms(ReadSources(std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "src"));
    // Must come before at("world") below, which throws if the room is absent.
    ASSERT_TRUE(rooms.contains("world") && rooms.contains("level"));
    EXPECT_EQ(FindCycle(rooms), "");
    EXPECT_TRUE(rooms.at("world").empty()) << "the level world is the lowest room";
}

// Feeds the checks made-up files that break the rules, to prove that they can fail. The frontend
// file includes SDL and a lower layer, both allowed, so it must not show up.
TEST(IncludeGraph, TheChecksCatchWhatTheyGuardAgainst)
{
    const std::vector<SourceFile> files {
        {"engine", "scene", "engine/scene/Scene.cpp", {"game/level/Gameplay.h"}},
        {"game", "towers", "game/towers/Tower.cpp", {"SDL2/SDL.h", "game/world/LevelWorld.h", "game/level/Gameplay.h"}},
        {"game", "level", "game/level/Gameplay.cpp", {"game/towers/Tower.h", "engine/scene/Scene.h"}},
        {"frontend", "", "frontend/Window.cpp", {"SDL2/SDL.h", "game/level/Gameplay.h"}},
    };
    EXPECT_EQ(LayerViolations(files), (std::vector<std::string> {"engine/scene/Scene.cpp includes game/level/Gameplay.h",
                                                                 "game/towers/Tower.cpp includes SDL2/SDL.h"}));
    EXPECT_EQ(FindCycle(GameRooms(files)), "level -> towers -> level");
}

} // namespace
