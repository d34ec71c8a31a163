#pragma once

#include "content/json/ContentFile.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>

namespace gridhold {

// Reads one content file as JSON. A missing, oversized or malformed file, or a field written
// twice in one object, is reported to the file and gives nothing.
std::optional<nlohmann::json> ReadJsonDocument(const std::filesystem::path& path, const ContentFile& file);

} // namespace gridhold
