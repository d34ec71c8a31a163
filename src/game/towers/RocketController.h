#pragma once

#include "game/towers/BulletBaseController.h"

namespace gridhold {

// A homing rocket; it shares the registry's bullet list with the simple bullets.
class RocketController : public BulletBaseController {};

} // namespace gridhold
