#pragma once

#include <string>

namespace gridhold {

// One thing wrong with the content: where (file relative to the data folder, JSON pointer)
// and what was expected versus what was found.
struct ContentProblem {
    std::string File;
    std::string Pointer;
    std::string Message;

    // "file: /json/pointer: message"; the whole document is "/".
    std::string ToString() const { return File + ": " + (Pointer.empty() ? "/" : Pointer) + ": " + Message; }
};

} // namespace gridhold
