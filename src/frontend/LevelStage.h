#pragma once

#include "content/Enums.h"

#include <filesystem>
#include <memory>
#include <string>

namespace gridhold::engine {
class Engine;
}

namespace gridhold {
class ContentDatabase;
struct LevelScene;
}

namespace gridhold::frontend {

// A level set up in an engine for the window: its map scene with the battlefield camera, which
// pans and zooms with drags, pinches, the W, A, S, D, Q and E keys and the mouse wheel.
class LevelStage {
public:
    struct Choice {
        std::string LevelId;
        LevelMode Mode = LevelMode::Normal;
        DifficultyLevel Difficulty = DifficultyLevel::Normal;
        std::filesystem::path ContentFolder = "data";
    };

    // nullptr, with the reason in `error`, for an unknown level or content with problems.
    static std::unique_ptr<LevelStage> Build(engine::Engine& engine, const Choice& choice, std::string& error);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    // The player's keys: Space pauses and resumes, F switches between normal and double speed.
    void TogglePause();
    void ToggleSpeed();

private:
    explicit LevelStage(engine::Engine& engine);

    engine::Engine* _engine;
    std::unique_ptr<ContentDatabase> _content;
    std::unique_ptr<LevelScene> _scene;
    float _speed = 1.0f;
    bool _paused = false;
};

} // namespace gridhold::frontend
