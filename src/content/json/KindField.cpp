/*
 * Reads the "Kind" string of a JSON document and words the problem when it is unusable. Reading
 * reports nothing itself, so a caller that gets an empty or unexpected kind must ask for the
 * report.
 */
#include "content/json/KindField.h"

#include "content/json/ContentFile.h"
#include "content/json/JsonObjectReader.h"

#include <nlohmann/json.hpp>

namespace gridhold {

std::string ReadKindField(const nlohmann::json& document)
{
    if (!document.is_object()) {
        return {};
    }
    const auto kind = document.find("Kind");
    // The type check comes first because get<std::string>() throws on a value that is no string.
    return kind != document.end() && kind->is_string() ? kind->get<std::string>() : std::string();
}

void ReportUnknownKind(const nlohmann::json& document, const ContentFile& file, std::string_view expected)
{
    if (!document.is_object()) {
        file.Report("", "expected an object, found " + DescribeJson(document));
        return;
    }
    const auto kind = document.find("Kind");
    file.Report("/Kind", "expected one of " + std::string(expected) + ", found "
                             + (kind == document.end() ? std::string("nothing") : DescribeJson(*kind)));
}

} // namespace gridhold
