#pragma once

#include "content/json/ContentProblem.h"

#include <string>
#include <vector>

namespace gridhold {

// A translation key named by a content file, checked against the string tables once all
// files are read.
struct LocalizationKeyUse {
    std::string File;
    std::string Pointer;
    std::string Key;
};

// The content file being read: where its problems and translation keys are collected.
struct ContentFile {
    std::string Name;
    std::vector<ContentProblem>& Problems;
    std::vector<LocalizationKeyUse>& KeyUses;

    void Report(std::string pointer, std::string message) const
    {
        Problems.push_back({Name, std::move(pointer), std::move(message)});
    }
};

} // namespace gridhold
