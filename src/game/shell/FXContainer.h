#pragma once

#include <string>

namespace gridhold::engine {
class ParticleSystem;
}

namespace gridhold {

// One named particle effect of the level scene.
struct FXContainer {
    std::string FxName;
    engine::ParticleSystem* System = nullptr;
};

} // namespace gridhold
