#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class Ability;
class AirStrike;
class AirStrikeUpgrade;
class Bomb;
class BombUpgrade;
class ContentDatabase;
struct ContentFile;
class EMPBomb;
class EMPBombUpgrade;
class JsonObjectReader;
class ReferenceResolver;
struct ResearchItemSource;
class Teleport;
class TeleportUpgrade;

// Reads an ability file: the "Kind" field picks the ability kind and its upgrade class.
class AbilityLoader {
public:
    // Null (with a problem) when the kind is unknown.
    static std::unique_ptr<Ability> Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                         const ContentDatabase& content, ReferenceResolver& references);

private:
    template <typename TAbility>
    static std::unique_ptr<Ability> LoadAbility(const ResearchItemSource& source);
    static void ReadAbility(JsonObjectReader& reader, Ability& ability);

    static void ReadValues(JsonObjectReader& reader, AirStrike& ability);
    static void ReadValues(JsonObjectReader& reader, Bomb& ability);
    static void ReadValues(JsonObjectReader& reader, EMPBomb& ability);
    static void ReadValues(JsonObjectReader& reader, Teleport& ability);
    static void ReadModifiers(JsonObjectReader& reader, AirStrikeUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, BombUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, EMPBombUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, TeleportUpgrade& upgrade);
};

} // namespace gridhold
