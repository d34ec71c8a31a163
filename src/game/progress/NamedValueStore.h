#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gridhold {

// Named flags, integers and strings kept in the save: the global ones of the save record and
// those of each progress record. Reading a missing key gives the caller's default.
class NamedValueStore {
public:
    template <typename T>
    using Values = std::map<std::string, T, std::less<>>;

    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    Values<bool> BoolPrefs;
    Values<int> IntPrefs;
    Values<std::string> StringPrefs;

protected:
    ~NamedValueStore() = default;
    void Erase(std::string_view key, bool includingFlags);
};

} // namespace gridhold
