#pragma once

#include "content/Enums.h"

namespace gridhold {

// Enumerations of level scenes. The numbers are the stored integers; scene files write the names.

// What a map cell allows: building (Simple, High), enemies (Road), nothing (Locked).
enum class TileType { Simple = 0, High = 1, Road = 2, Locked = 3 };
// Cells a destructible map object covers.
enum class MapObjectSize { Simple_1X1 = 0, Simple_2X2 = 1, Simple_3X3 = 2 };
// What a tile layer is for: the background gives every cell its type, a tile of the road layer
// makes a cell road, decoration is only drawn.
enum class TileLayerRole { Background, Road, Decoration };
enum class PathKind { Grid, Spline };
enum class ObjectiveKind { ObjectsToDestroy };
// What a wave may do to the level as it starts: show the markers of the objects to destroy, or
// switch the victory's extra wait on or off.
enum class WaveStartOperation { ShowObjectiveTips, CompleteWithDelay, CompleteWithoutDelay };

template <>
struct EnumNames<TileType> {
    static constexpr auto Values = std::to_array<std::pair<TileType, std::string_view>>(
        {{TileType::Simple, "Simple"}, {TileType::High, "High"}, {TileType::Road, "Road"}, {TileType::Locked, "Locked"}});
};

template <>
struct EnumNames<MapObjectSize> {
    static constexpr auto Values = std::to_array<std::pair<MapObjectSize, std::string_view>>(
        {{MapObjectSize::Simple_1X1, "Simple_1X1"}, {MapObjectSize::Simple_2X2, "Simple_2X2"},
         {MapObjectSize::Simple_3X3, "Simple_3X3"}});
};

template <>
struct EnumNames<TileLayerRole> {
    static constexpr auto Values = std::to_array<std::pair<TileLayerRole, std::string_view>>(
        {{TileLayerRole::Background, "Background"}, {TileLayerRole::Road, "Road"},
         {TileLayerRole::Decoration, "Decoration"}});
};

template <>
struct EnumNames<PathKind> {
    static constexpr auto Values =
        std::to_array<std::pair<PathKind, std::string_view>>({{PathKind::Grid, "Grid"}, {PathKind::Spline, "Spline"}});
};

template <>
struct EnumNames<ObjectiveKind> {
    static constexpr auto Values =
        std::to_array<std::pair<ObjectiveKind, std::string_view>>({{ObjectiveKind::ObjectsToDestroy, "ObjectsToDestroy"}});
};

template <>
struct EnumNames<WaveStartOperation> {
    static constexpr auto Values = std::to_array<std::pair<WaveStartOperation, std::string_view>>(
        {{WaveStartOperation::ShowObjectiveTips, "ShowObjectiveTips"},
         {WaveStartOperation::CompleteWithDelay, "CompleteWithDelay"},
         {WaveStartOperation::CompleteWithoutDelay, "CompleteWithoutDelay"}});
};

} // namespace gridhold
