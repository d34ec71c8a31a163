#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gridhold::engine {

// The player's preferences: named ints, floats and strings kept in one JSON file, written
// atomically. A missing file is an empty store; a file that cannot be read or parsed is kept
// aside as "<file>.corrupt" (so nothing the player had is destroyed) and the store starts empty.
// Reading a key with a different type gives the default. Unsaved changes are saved when the store
// goes away.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "preferences.json";
    // What a key holds.
    using Value = std::variant<int, float, std::string>;

    // Only in memory with an empty path.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    // An int stored under the key reads as a float too (a hand-edited "1" for "1.0").
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Only finite values: JSON cannot hold NaN or infinity.
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes the file; false (with the error logged) when it could not.
    bool Save();

    const std::filesystem::path& GetFile() const { return _file; }

private:
    void Load();
    void KeepCorruptFile(std::string_view reason);
    void Store(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
};

} // namespace gridhold::engine
