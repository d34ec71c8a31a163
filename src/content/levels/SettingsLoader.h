#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class ReferenceResolver;

// Reads the global settings files: level settings, unit and enemy settings, and the boot
// order of the settings.
class SettingsLoader {
public:
    static void LoadLevelSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                  ReferenceResolver& references);
    static void LoadUnitSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                 ReferenceResolver& references);
    static void LoadEnemiesSettings(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                                    ReferenceResolver& references);
    static void LoadBootstrap(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content);
};

} // namespace gridhold
