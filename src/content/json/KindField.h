#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace gridhold {

struct ContentFile;

// The "Kind" field that picks the class of a polymorphic content file; empty when the
// document is no object or has no such string.
std::string ReadKindField(const nlohmann::json& document);

// Reports that document is no object or that its "Kind" is none of the expected names.
void ReportUnknownKind(const nlohmann::json& document, const ContentFile& file, std::string_view expected);

} // namespace gridhold
