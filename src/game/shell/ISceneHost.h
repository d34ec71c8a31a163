#pragma once

#include <string>
#include <vector>

namespace gridhold {

// Where the scene loader's scenes come from: the application builds them, replacing every scene
// but the persistent one. The first name replaces, the others are added on top of it.
class ISceneHost {
public:
    virtual void ReplaceScenes(const std::vector<std::string>& names) = 0;

protected:
    ~ISceneHost() = default;
};

} // namespace gridhold
