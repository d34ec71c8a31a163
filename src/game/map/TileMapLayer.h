#pragma once

#include "engine/scene/Component.h"

namespace gridhold {

// Marks the tile maps of a level (background, road, decoration) for whoever lists them.
class TileMapLayer : public engine::Component {};

} // namespace gridhold
