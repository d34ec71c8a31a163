/*
 * Stores each template on the heap under its id, so references and pointers handed out stay valid
 * as the map grows.
 */
#include "game/common/TemplateLibrary.h"

#include "engine/core/Log.h"

#include <utility>

namespace gridhold {

const engine::Template& TemplateLibrary::Add(std::string id, engine::Template::Builder builder)
{
    if (const engine::Template* existing = Find(id)) {
        engine::Log::Warning("Template {0} is already registered!", id);
        return *existing;
    }
    // The id is copied here and moved only afterwards, since the template and the map key both
    // need it.
    auto recipe = std::make_unique<const engine::Template>(id, std::move(builder));
    const engine::Template& added = *recipe;
    _templates.emplace(std::move(id), std::move(recipe));
    return added;
}

const engine::Template* TemplateLibrary::Find(std::string_view id) const
{
    const auto found = _templates.find(id);
    return found == _templates.end() ? nullptr : found->second.get();
}

} // namespace gridhold
