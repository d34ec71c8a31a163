#pragma once

namespace gridhold {

// How detailed the art is: the low level uses the smaller sprite atlases.
enum class DetailsLevel { Low = 0, Medium = 1, Normal = 2, High = 3 };

} // namespace gridhold
