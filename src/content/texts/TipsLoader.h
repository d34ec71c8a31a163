/*
 * Declares the static loads that fill the tips settings of a ContentDatabase. Only level tips take
 * a ReferenceResolver, because each of them points to a campaign level.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class ReferenceResolver;

// Reads the three tips settings files.
class TipsLoader {
public:
    static void LoadSimpleTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content);
    static void LoadLevelTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content,
                              ReferenceResolver& references);
    static void LoadEncyclopediaTips(const nlohmann::json& document, const ContentFile& file, ContentDatabase& content);
};

} // namespace gridhold
