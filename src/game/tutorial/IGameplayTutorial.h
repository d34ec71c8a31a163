#pragma once

#include "content/Enums.h"

namespace gridhold {

class Gameplay;
class GameplayHud;
class InputHandler;

// A step-by-step tutorial of a level, as the level controller finds and starts it. A tutorial
// that is already completed, or whose conditions fail, switches itself off when it is created,
// so the level never finds it.
class IGameplayTutorial {
public:
    virtual bool IsCompleted() const = 0;
    // The difficulty the tutorial level is played at, whatever the player chose.
    virtual DifficultyLevel TargetDifficultyLevel() const = 0;
    // At the end of the level's start-up.
    virtual void Init(Gameplay& gameplay, InputHandler& inputHandler, GameplayHud& hud) = 0;

protected:
    ~IGameplayTutorial() = default;
};

} // namespace gridhold
