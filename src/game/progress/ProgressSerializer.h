#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gridhold {

class PlayerProgress;

// The save file's JSON document: one line of UTF-8, one member per stored field named as the
// field, enumeration map keys by name, enumeration values as integers (names are accepted too).
class ProgressSerializer {
public:
    struct ReadResult {
        // Null both for a malformed document (Error tells why) and for the document `null`.
        std::unique_ptr<PlayerProgress> Progress;
        std::string Error;
    };

    static std::string Write(const PlayerProgress& progress);
    static ReadResult Read(std::string_view text);
};

} // namespace gridhold
