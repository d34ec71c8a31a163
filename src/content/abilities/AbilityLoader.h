#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class Ability;
class AirStrike;
class AreaDamageUpgrade;
class Bomb;
class ContentDatabase;
struct ContentFile;
class EMPBomb;
class EMPBombUpgrade;
template <typename TRecord>
class FieldTable;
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
    static FieldTable<Ability> AbilityFields();

    // What the kinds add to an ability and to its upgrades.
    static void AddFields(FieldTable<AirStrike>& fields);
    static void AddFields(FieldTable<Bomb>& fields);
    static void AddFields(FieldTable<EMPBomb>& fields);
    static void AddFields(FieldTable<Teleport>& fields);
    static void AddFields(FieldTable<AreaDamageUpgrade>& fields);
    static void AddFields(FieldTable<EMPBombUpgrade>& fields);
    static void AddFields(FieldTable<TeleportUpgrade>& fields);
};

} // namespace gridhold
