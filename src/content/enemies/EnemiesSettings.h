#pragma once

#include "content/levels/RegisteredSettings.h"

#include <vector>

namespace gridhold {

class EnemySet;

class EnemiesSettings final : public RegisteredSettings<EnemiesSettings> {
public:
    const std::vector<const EnemySet*>& Sides() const { return _sides; }

    void Init() override { RegisterInstance(); }

private:
    friend class SettingsLoader;

    std::vector<const EnemySet*> _sides;
};

} // namespace gridhold
