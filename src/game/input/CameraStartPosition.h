#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// Marks where the battlefield camera starts; a level's map scene places one when the opening
// view should not be the map's corner.
class CameraStartPosition : public engine::Component {};

} // namespace gridhold
