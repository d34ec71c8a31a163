#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
template <typename TRecord>
class FieldTable;
class FreezeTowerLevel;
class FreezeTowerUpgrade;
class GunTowerLevel;
class GunTowerUnit;
class GunTowerUpgrade;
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
    // Every barrel fires a projectile the unit describes, of the barrel's kind.
    static void CheckBarrels(const GunTowerUnit& unit, const ContentFile& file);

    static FieldTable<Unit> UnitFields();
    template <typename TLevel>
    static FieldTable<TLevel> LevelFields();
    template <typename TUpgrade>
    static FieldTable<TUpgrade> UpgradeFields();

    // What the kinds add to a level and to an upgrade.
    template <typename TLevel>
    static void AddBeamFields(FieldTable<TLevel>& fields, const std::string& markField);
    static void AddFields(FieldTable<GunTowerLevel>& fields);
    static void AddFields(FieldTable<LaserTowerLevel>& fields);
    static void AddFields(FieldTable<TeslaTowerLevel>& fields);
    static void AddFields(FieldTable<FreezeTowerLevel>& fields);
    static void AddFields(FieldTable<RadarTowerLevel>& fields);
    static void AddFields(FieldTable<GunTowerUpgrade>& fields);
    static void AddFields(FieldTable<LaserTowerUpgrade>& fields);
    static void AddFields(FieldTable<TeslaTowerUpgrade>& fields);
    static void AddFields(FieldTable<FreezeTowerUpgrade>& fields);
    static void AddFields(FieldTable<RadarTowerUpgrade>& fields);
};

} // namespace gridhold
