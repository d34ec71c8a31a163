/*
 * Turns a sorting layer's name into its index in a fixed list, which the constructor fills before
 * it looks up the fallback index.
 */
#include "frontend/SortingLayers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace gridhold::frontend {

SortingLayers::SortingLayers()
    : _names {"Background", "Ground", "Road", "Default", "Shadows", "Objects", "Enemies", "Towers",
              "EnemiesAir", "Projectiles", "Effects", "Markers", "MoneyTags", "UI"}
{
    // Looked up rather than written as 3, so the fallback follows the name if the list is
    // reordered.
    _default = IndexOf("Default");
}

int SortingLayers::IndexOf(std::string_view layer)
{
    const auto found = std::find(_names.begin(), _names.end(), layer);
    if (found != _names.end()) {
        return static_cast<int>(found - _names.begin());
    }
    if (std::find(_reported.begin(), _reported.end(), layer) == _reported.end()) {
        _reported.emplace_back(layer);
        engine::Log::Warning("Unknown sorting layer {0}: drawn with Default.", layer);
    }
    return _default;
}

} // namespace gridhold::frontend
