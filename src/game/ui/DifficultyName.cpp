/*
 * Builds a difficulty's text key from its enum name and looks the key up in the given texts.
 */
#include "game/ui/DifficultyName.h"

#include "engine/i18n/Localization.h"

#include <cctype>

namespace gridhold {

std::string DifficultyKey(DifficultyLevel difficulty)
{
    std::string key = "DIFFICULTY_";
    for (const char letter : EnumName(difficulty)) {
        // std::toupper is undefined for negative values, which a plain char may hold.
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return key;
}

std::string DifficultyName(DifficultyLevel difficulty, const engine::Localization& texts)
{
    return texts.Translate(DifficultyKey(difficulty));
}

} // namespace gridhold
