#pragma once

namespace gridhold {

// Base of the contexts that carry the player's choices from the menus into a level.
class GameContext {
public:
    virtual ~GameContext() = default;
};

} // namespace gridhold
