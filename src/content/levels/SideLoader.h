/*
 * Declares the one static function that turns a parsed side document into a Side owned by the
 * caller.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class ReferenceResolver;
class Side;

class SideLoader {
public:
    static std::unique_ptr<Side> Load(const nlohmann::json& document, const std::string& id, const ContentFile& file,
                                      const ContentDatabase& content, ReferenceResolver& references);
};

} // namespace gridhold
