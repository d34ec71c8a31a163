#pragma once

#include "content/AssetCollection.h"

namespace gridhold {

class Ability;
class Booster;
class TemplateLibrary;

// The object trees of the abilities and boosters, each under its Template id: pictures,
// effects and sounds, with the kind's controller configured from the asset.
class AbilityTemplates {
public:
    static void Register(TemplateLibrary& library, const AssetCollection<Ability>& abilities);
    static void Register(TemplateLibrary& library, const AssetCollection<Booster>& boosters);
};

} // namespace gridhold
