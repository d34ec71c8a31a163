/*
 * Holds the list of enemy sets as plain pointers, which other code can read but only the friend
 * loader can fill.
 */
#pragma once

#include "content/levels/GameSettingsBase.h"

#include <vector>

namespace gridhold {

class EnemySet;

class EnemiesSettings final : public GameSettingsBase {
public:
    const std::vector<const EnemySet*>& Sides() const { return _sides; }


private:
    friend class SettingsLoader;

    std::vector<const EnemySet*> _sides;
};

} // namespace gridhold
