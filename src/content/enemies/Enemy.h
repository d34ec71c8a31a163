/*
 * Describes one enemy as read-only data: its id, pictures, template, combat values and text keys.
 * EnemyLoader fills the private fields as a friend. The texts are not stored, only their keys; the
 * Localized methods look them up in the localization they are given.
 */
#pragma once

#include "content/enemies/EnemyControllerConfig.h"

#include <string>

namespace gridhold::engine {
// Named here only for references, so the engine header is included in the source file instead.
class Localization;
}

namespace gridhold {

// An enemy definition. Id is the name of its file; it keys the "EnemyPreview_" progress flag.
class Enemy {
public:
    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::string& EncyclopediaIcon() const { return _encyclopediaIcon; }
    const std::string& EncyclopediaPreview() const { return _encyclopediaPreview; }
    const std::string& Template() const { return _template; }
    // Returns a reference into the enemy, so it must not be kept longer than the enemy itself.
    const EnemyControllerConfig& Controller() const { return _controller; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    const std::string& EncyclopediaDescLocalizationKey() const { return _encyclopediaDescLocalizationKey; }
    const std::string& SpecDescLocalizationKey() const { return _specDescLocalizationKey; }

    std::string LocalizedName(const engine::Localization& localization) const;
    // The encyclopedia shows the same name as everywhere else.
    std::string LocalizedEncyclopediaName(const engine::Localization& localization) const { return LocalizedName(localization); }
    std::string LocalizedDescription(const engine::Localization& localization) const;
    std::string LocalizedEncyclopediaDescription(const engine::Localization& localization) const;
    std::string LocalizedSpecDescription(const engine::Localization& localization) const;

private:
    friend class EnemyLoader;

    std::string _id;
    std::string _icon;
    std::string _encyclopediaIcon;
    std::string _encyclopediaPreview;
    std::string _template;
    // Held by value, so its full definition has to be included above. The config points back at
    // Enemy through pointers only, which is why a forward declaration is enough on its side.
    EnemyControllerConfig _controller;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    std::string _encyclopediaDescLocalizationKey;
    std::string _specDescLocalizationKey;
};

} // namespace gridhold
