#pragma once

namespace gridhold {

// A global settings asset that the boot sequence initialises once the content is loaded.
class GameSettingsBase {
public:
    virtual ~GameSettingsBase() = default;
    virtual void Init() = 0;
};

} // namespace gridhold
