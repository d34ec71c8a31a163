#pragma once

#include "content/levels/GameSettingsBase.h"

namespace gridhold {

// A settings asset that is its type's process-wide instance once initialised. The first asset
// to register wins; destroying it clears the instance, so nothing points at freed content.
template <typename TSettings>
class RegisteredSettings : public GameSettingsBase {
public:
    // Null until an asset of the type has been initialised.
    static const TSettings* Instance() { return static_cast<const TSettings*>(s_instance); }

    ~RegisteredSettings() override
    {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

protected:
    RegisteredSettings() = default;

    void RegisterInstance()
    {
        if (s_instance == nullptr) {
            s_instance = this;
        }
    }

private:
    static inline const RegisteredSettings* s_instance = nullptr;
};

} // namespace gridhold
