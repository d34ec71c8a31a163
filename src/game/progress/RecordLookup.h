#pragma once

#include <algorithm>
#include <string_view>

namespace gridhold {

// The record with the id in a list of progress records, or null. The lists are short and keep
// the order of the file, so a linear search is the right tool.
template <typename Records>
auto FindRecordById(Records& records, std::string_view id) -> decltype(records.data())
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const auto& record) { return record.Id == id; });
    return found != records.end() ? &*found : nullptr;
}

// The record with the id, appended with default values when the list has none.
template <typename Records>
auto& FindOrAddRecordById(Records& records, std::string_view id)
{
    if (auto* existing = FindRecordById(records, id)) {
        return *existing;
    }
    auto& added = records.emplace_back();
    added.Id = id;
    return added;
}

} // namespace gridhold
