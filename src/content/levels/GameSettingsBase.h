#pragma once

namespace gridhold {

// A settings asset that the boot sequence initialises once the content is loaded.
class GameSettingsBase {
public:
    virtual ~GameSettingsBase() = default;
    // Builds what the asset derives from its data; most assets have nothing to build.
    virtual void Init() {}
};

} // namespace gridhold
