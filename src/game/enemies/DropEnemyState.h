#pragma once

namespace gridhold {

// Where a troop carrier is in its run: flying to its drop point, dropping, flying on.
enum class DropEnemyState { MoveToDropPoint = 0, InDropPoint = 1, MoveToEndPoint = 2 };

} // namespace gridhold
