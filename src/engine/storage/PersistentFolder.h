#pragma once

#include <filesystem>
#include <string_view>

namespace gridhold::engine {

// The application's folder for files that outlive a run (preferences, the save file). Looked up
// on every call, in this order: $GRIDHOLD_DATA_DIR (tests and tools point it at a scratch folder),
// the platform default the window front end sets, $XDG_DATA_HOME/gridhold, ~/.local/share/gridhold.
// The folder is created when missing.
class PersistentFolder {
public:
    static constexpr const char* OverrideVariable = "GRIDHOLD_DATA_DIR";

    // The platform's per-application writable folder; an empty path clears it.
    static void SetPlatformDefault(std::filesystem::path folder);

    // The folder, or an empty path (with the error logged) when it cannot be found or created.
    static std::filesystem::path Get();
    // A file in the folder, or an empty path when the folder is unavailable.
    static std::filesystem::path File(std::string_view name);
};

} // namespace gridhold::engine
