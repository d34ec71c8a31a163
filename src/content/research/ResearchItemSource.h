#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace gridhold {

class ContentDatabase;
struct ContentFile;
class ReferenceResolver;

// A unit or ability file on its way in: its document and id, where its problems go, and what its
// references resolve against.
struct ResearchItemSource {
    const nlohmann::json& Document;
    const std::string& Id;
    const ContentFile& File;
    const ContentDatabase& Content;
    ReferenceResolver& References;
};

} // namespace gridhold
