// Level scenes: the input is a scene file beside the shipped scenes (so it may extend them), read
// by the scene loader against the shipped enemies. Whatever the file holds, the loader gives a
// scene or problems, never a crash.

#include "FuzzTarget.h"
#include "ScratchData.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/enemies/Enemy.h"
#include "content/scenes/LevelSceneLoader.h"
#include "engine/core/Log.h"

#include <memory>

namespace {

constexpr const char* SceneName = "Fuzzed_Scene";

std::unique_ptr<gridhold::fuzz::ScratchData> data;
std::unique_ptr<gridhold::ContentDatabase> content;
std::unique_ptr<gridhold::LevelSceneLoader> scenes;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    data = std::make_unique<gridhold::fuzz::ScratchData>();
    content = gridhold::ContentLoader::Load(data->Path()).Content;
    if (content == nullptr) {
        gridhold::fuzz::Fail("the shipped content does not load");
    }
    scenes = std::make_unique<gridhold::LevelSceneLoader>(
        data->Path() / "scenes", [](std::string_view id) { return content->Enemies().Find(id); });
    std::atexit([] {
        scenes.reset();
        content.reset();
        data.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    data->Write(std::string("scenes/") + SceneName + ".json", gridhold::fuzz::AsText(bytes, size));
    std::vector<gridhold::ContentProblem> problems;
    std::vector<gridhold::LocalizationKeyUse> keyUses;
    const std::unique_ptr<gridhold::LevelScene> scene = scenes->Load(SceneName, problems, keyUses);
    if (scene == nullptr && problems.empty()) {
        gridhold::fuzz::Fail("a scene was refused without a problem");
    }
    return 0;
}
