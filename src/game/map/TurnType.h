#pragma once

namespace gridhold {

// Direction of the curve a path sample lies on; tanks drive their tracks by it.
enum class TurnType { Normal = 0, Left = 1, Right = 2 };

} // namespace gridhold
