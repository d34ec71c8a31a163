#pragma once

#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gridhold {

// The object templates that configuration names by id (a tower, an enemy kind, a bullet). Each
// template carries its id as its name, so pools can spawn it by the id configuration stores.
class TemplateLibrary {
public:
    // A second template for an id is refused (with a warning) and the first one kept: pools
    // hold on to the templates they were built from.
    const engine::Template& Add(std::string id, engine::Template::Builder builder);
    // Null for an unknown id.
    const engine::Template* Find(std::string_view id) const;

private:
    std::map<std::string, std::unique_ptr<const engine::Template>, std::less<>> _templates;
};

} // namespace gridhold
