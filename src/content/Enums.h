/*
 * Defines the enumerations shared by content and game rules and converts them to and from their
 * names. Each enumeration has an EnumNames table, generated by a macro that is undefined again
 * after use. EnumName searches that table by value and ParseEnum by name, so both directions rely
 * on the same rows. TypeOfKind derives an enemy's type from its kind.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace gridhold {

// Enumerations shared by configuration and game rules. The numbers are the stored integers of
// progress files and must never change; data files write the names.

enum class LevelMode { Normal = 0, Heroic = 1, Iron = 2 };
// Normal is 1 here but 0 in LevelMode, so a stored number means nothing without knowing its
// enumeration.
enum class DifficultyLevel { Easy = 0, Normal = 1, Hard = 2, Hardcore = 3 };
enum class EnemyType { Ground = 0, Air = 1, Water = 2, UnderwWater = 3 };
enum class EnemyCategory {
    Trooper = 0, Car = 1, ArmoredCar = 2, Tank = 3, Fighter = 4,
    Bomber = 5, Boat = 6, Frigate = 7, Battleship = 8, Submarine = 9,
};
enum class EnemyArmorType { NoArmor = 0, LightArmor = 1, MediumArmor = 2, HeavyArmor = 3 };
enum class TowerType { Active = 0, Passive = 1 };
enum class ModifierType { Relative = 0, Absolute = 1 };
enum class TreeType { Vertical = 0, Horizontal = 1 };

// Which enemy behaviour a definition uses; the kind fixes the enemy's EnemyType.
enum class EnemyKind { Car, Tank, Trooper, Earthworm, Boat, Submarine, Airplane, Helicopter };
// What a booster's scene object does when it is applied.
enum class BoosterKind { Bomb, EMPBomb, Lifes, Money };

// Declared without a body, so asking for the names of an enumeration that has no table fails to
// compile.
template <typename E>
struct EnumNames;

// Variadic because the commas inside the braced pairs split them into separate macro arguments,
// which __VA_ARGS__ joins again. The array length follows from the rows. An enumerator without a
// row still compiles, but then has an empty name and cannot be parsed.
#define GRIDHOLD_ENUM_NAMES(E, ...)                                                  \
    template <>                                                                      \
    struct EnumNames<E> {                                                            \
        static constexpr auto Values = std::to_array<std::pair<E, std::string_view>>( \
            {__VA_ARGS__});                                                          \
    }

GRIDHOLD_ENUM_NAMES(LevelMode, {LevelMode::Normal, "Normal"}, {LevelMode::Heroic, "Heroic"},
                    {LevelMode::Iron, "Iron"});
GRIDHOLD_ENUM_NAMES(DifficultyLevel, {DifficultyLevel::Easy, "Easy"}, {DifficultyLevel::Normal, "Normal"},
                    {DifficultyLevel::Hard, "Hard"}, {DifficultyLevel::Hardcore, "Hardcore"});
// The strings are what data files must contain, so "UnderwWater" has to keep this exact spelling
// for existing data to load.
GRIDHOLD_ENUM_NAMES(EnemyType, {EnemyType::Ground, "Ground"}, {EnemyType::Air, "Air"},
                    {EnemyType::Water, "Water"}, {EnemyType::UnderwWater, "UnderwWater"});
GRIDHOLD_ENUM_NAMES(EnemyCategory, {EnemyCategory::Trooper, "Trooper"}, {EnemyCategory::Car, "Car"},
                    {EnemyCategory::ArmoredCar, "ArmoredCar"}, {EnemyCategory::Tank, "Tank"},
                    {EnemyCategory::Fighter, "Fighter"}, {EnemyCategory::Bomber, "Bomber"},
                    {EnemyCategory::Boat, "Boat"}, {EnemyCategory::Frigate, "Frigate"},
                    {EnemyCategory::Battleship, "Battleship"}, {EnemyCategory::Submarine, "Submarine"});
GRIDHOLD_ENUM_NAMES(EnemyArmorType, {EnemyArmorType::NoArmor, "NoArmor"},
                    {EnemyArmorType::LightArmor, "LightArmor"}, {EnemyArmorType::MediumArmor, "MediumArmor"},
                    {EnemyArmorType::HeavyArmor, "HeavyArmor"});
GRIDHOLD_ENUM_NAMES(TowerType, {TowerType::Active, "Active"}, {TowerType::Passive, "Passive"});
GRIDHOLD_ENUM_NAMES(ModifierType, {ModifierType::Relative, "Relative"}, {ModifierType::Absolute, "Absolute"});
GRIDHOLD_ENUM_NAMES(TreeType, {TreeType::Vertical, "Vertical"}, {TreeType::Horizontal, "Horizontal"});
GRIDHOLD_ENUM_NAMES(EnemyKind, {EnemyKind::Car, "Car"}, {EnemyKind::Tank, "Tank"},
                    {EnemyKind::Trooper, "Trooper"}, {EnemyKind::Earthworm, "Earthworm"},
                    {EnemyKind::Boat, "Boat"}, {EnemyKind::Submarine, "Submarine"},
                    {EnemyKind::Airplane, "Airplane"}, {EnemyKind::Helicopter, "Helicopter"});
GRIDHOLD_ENUM_NAMES(BoosterKind, {BoosterKind::Bomb, "Bomb"}, {BoosterKind::EMPBomb, "EMPBomb"},
                    {BoosterKind::Lifes, "Lifes"}, {BoosterKind::Money, "Money"});

#undef GRIDHOLD_ENUM_NAMES

// The name of a value, or "" for a number outside the enumeration.
template <typename E>
constexpr std::string_view EnumName(E value)
{
    for (const auto& [candidate, name] : EnumNames<E>::Values) {
        if (candidate == value) {
            return name;
        }
    }
    // Reached when no row matches: static_cast<LevelMode>(7) differs from 0, 1 and 2 and gives an
    // empty view.
    return {};
}

// The value with exactly this name, or nullopt. Case counts: for DifficultyLevel, "Hard" matches
// the third row and gives the value stored as 2, while "hard" matches nothing.
template <typename E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (const auto& [value, candidate] : EnumNames<E>::Values) {
        if (candidate == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Maps each kind to where the enemy moves, for example Helicopter to Air and Earthworm to Ground.
constexpr EnemyType TypeOfKind(EnemyKind kind)
{
    // There is no default label, so compilers that check switches can point out a newly added
    // kind.
    switch (kind) {
    case EnemyKind::Boat: return EnemyType::Water;
    case EnemyKind::Submarine: return EnemyType::UnderwWater;
    case EnemyKind::Airplane:
    case EnemyKind::Helicopter: return EnemyType::Air;
    case EnemyKind::Car:
    case EnemyKind::Tank:
    case EnemyKind::Trooper:
    case EnemyKind::Earthworm: return EnemyType::Ground;
    }
    // Covers numbers outside the enumeration, which a cast can produce.
    return EnemyType::Ground;
}

} // namespace gridhold
