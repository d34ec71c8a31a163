#pragma once

#include "content/levels/RegisteredSettings.h"

#include <vector>

namespace gridhold {

class Side;

class UnitSettings final : public RegisteredSettings<UnitSettings> {
public:
    const std::vector<const Side*>& Sides() const { return _sides; }

    void Init() override { RegisterInstance(); }

private:
    friend class SettingsLoader;

    std::vector<const Side*> _sides;
};

} // namespace gridhold
