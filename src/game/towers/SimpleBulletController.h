#pragma once

#include "game/towers/BulletBaseController.h"

namespace gridhold {

// A bullet that homes on its target and hits it once.
class SimpleBulletController : public BulletBaseController {};

} // namespace gridhold
