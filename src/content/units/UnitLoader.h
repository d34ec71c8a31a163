#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class FreezeTowerLevel;
class FreezeTowerUpgrade;
class GunTowerLevel;
class GunTowerUnit;
class GunTowerUpgrade;
class JsonObjectReader;
class LaserTowerLevel;
class LaserTowerUpgrade;
class RadarTowerLevel;
class RadarTowerUpgrade;
class ReferenceResolver;
struct ResearchItemSource;
class TeslaTowerLevel;
class TeslaTowerUpgrade;
class Unit;

// Reads a tower unit file: the "Kind" field picks the tower kind of its levels and upgrades.
class UnitLoader {
public:
    // Null (with a problem) when the kind is unknown.
    static std::unique_ptr<Unit> Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                      const ContentDatabase& content, ReferenceResolver& references);

private:
    template <typename TUnit>
    static std::unique_ptr<Unit> LoadTower(const ResearchItemSource& source);
    static std::unique_ptr<Unit> LoadGun(const ResearchItemSource& source);
    static void ReadUnit(JsonObjectReader& reader, Unit& unit);
    static void ReadProjectiles(JsonObjectReader& reader, Unit& unit);
    // Every barrel fires a projectile the unit describes, of the barrel's kind.
    static void CheckBarrels(const GunTowerUnit& unit, const ContentFile& file);
    template <typename TLevel>
    static void ReadLevel(JsonObjectReader& reader, TLevel& level);
    template <typename TUpgrade>
    static TUpgrade ReadUpgrade(JsonObjectReader& reader);

    static void ReadStats(JsonObjectReader& reader, GunTowerLevel& level);
    static void ReadStats(JsonObjectReader& reader, LaserTowerLevel& level);
    static void ReadStats(JsonObjectReader& reader, TeslaTowerLevel& level);
    static void ReadStats(JsonObjectReader& reader, FreezeTowerLevel& level);
    static void ReadStats(JsonObjectReader& reader, RadarTowerLevel& level);
    static void ReadModifiers(JsonObjectReader& reader, GunTowerUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, LaserTowerUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, TeslaTowerUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, FreezeTowerUpgrade& upgrade);
    static void ReadModifiers(JsonObjectReader& reader, RadarTowerUpgrade& upgrade);
};

} // namespace gridhold
