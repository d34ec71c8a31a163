#pragma once

#include "game/shell/FXContainer.h"

#include <vector>

namespace gridhold::engine {
class ObjectPool;
class Template;
} // namespace gridhold::engine

namespace gridhold {

// What the level scene gives its effects manager: the named particle effects (names must be
// unique; an emitter's id is its place in this list), the pool of one-off effect objects, and the
// two money tag templates with their pools. A pool that does not hold its tag yet is given it,
// with room for a wave's worth of tags, when the manager starts.
struct FXManagerConfig {
    static constexpr int DefaultMoneyTagPreload = 10;

    std::vector<FXContainer> ParticleSystems;
    engine::ObjectPool* ExplosionsPool = nullptr;
    const engine::Template* MoneyTag = nullptr;
    engine::ObjectPool* MoneyTagPool = nullptr;
    const engine::Template* BonusMoneyTag = nullptr;
    engine::ObjectPool* BonusMoneyTagPool = nullptr;
    int MoneyTagPreload = DefaultMoneyTagPreload;
};

} // namespace gridhold
