#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// A mission condition besides surviving the waves; the level fails when one is not met once the
// last wave is over.
class LevelObjective : public engine::Component {
public:
    virtual bool IsObjectiveCompleted() const = 0;
};

} // namespace gridhold
