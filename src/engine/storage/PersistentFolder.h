#pragma once

#include <filesystem>
#include <string>

namespace gridhold::engine {

// Where the application keeps the files that outlive a run (preferences, the save file). The
// application looks it up once at start-up and hands the folder to what needs it.
class PersistentFolder {
public:
    static constexpr const char* OverrideVariable = "GRIDHOLD_DATA_DIR";

    // The first of: $GRIDHOLD_DATA_DIR (tests and tools point it at a scratch folder), the
    // platform's per-application folder when the caller has one, $XDG_DATA_HOME/gridhold,
    // ~/.local/share/gridhold. Empty (with the error logged) when none is set.
    static std::filesystem::path Locate(const std::filesystem::path& platformDefault = {});
    // The folder, created when missing, or an empty path (with the error logged, and given in
    // `reason` when asked) when it cannot be created, is not a folder or takes no new file.
    static std::filesystem::path Prepare(const std::filesystem::path& folder, std::string* reason = nullptr);
};

} // namespace gridhold::engine
