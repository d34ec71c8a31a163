#pragma once

#include "content/Enums.h"

#include <string>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// The text key of a difficulty's name: "DIFFICULTY_" and its name in capitals.
std::string DifficultyKey(DifficultyLevel difficulty);
// The translated name of a difficulty: the text of "DIFFICULTY_" and its name in capitals.
std::string DifficultyName(DifficultyLevel difficulty, const engine::Localization& texts);

} // namespace gridhold
