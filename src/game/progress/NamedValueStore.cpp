/*
 * Keeps flags, integers and strings in three separate maps, served by shared templates that read,
 * write and remove by key. One key can therefore hold a value of each type at once.
 */
#include "game/progress/NamedValueStore.h"

namespace gridhold {
namespace {

// Default is its own type parameter so that a string_view default can be converted to the stored
// std::string. Reading a missing key does not insert it.
template <typename T, typename Default>
T Get(const NamedValueStore::Values<T>& values, std::string_view key, Default defaultValue)
{
    const auto found = values.find(key);
    return found != values.end() ? found->second : T(defaultValue);
}

template <typename T>
void EraseKey(NamedValueStore::Values<T>& values, std::string_view key)
{
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
}

template <typename T, typename Value>
void Set(NamedValueStore::Values<T>& values, std::string_view key, Value value)
{
    // The transparent comparator finds the key without building a std::string; one is built only
    // when a new key is inserted.
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second = T(value);
    } else {
        values.emplace(std::string(key), T(value));
    }
}

} // namespace

bool NamedValueStore::GetBool(std::string_view key, bool defaultValue) const
{
    return Get(BoolPrefs, key, defaultValue);
}

int NamedValueStore::GetInt(std::string_view key, int defaultValue) const
{
    return Get(IntPrefs, key, defaultValue);
}

std::string NamedValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    return Get(StringPrefs, key, defaultValue);
}

void NamedValueStore::SetBool(std::string_view key, bool value)
{
    Set(BoolPrefs, key, value);
}

void NamedValueStore::SetInt(std::string_view key, int value)
{
    Set(IntPrefs, key, value);
}

void NamedValueStore::SetString(std::string_view key, std::string_view value)
{
    Set(StringPrefs, key, value);
}

void NamedValueStore::Erase(std::string_view key, bool includingFlags)
{
    // When includingFlags is false, a flag under this key survives while its integer and string
    // are removed.
    if (includingFlags) {
        EraseKey(BoolPrefs, key);
    }
    EraseKey(IntPrefs, key);
    EraseKey(StringPrefs, key);
}

} // namespace gridhold
