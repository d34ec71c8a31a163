/*
 * Keeps typed values in a map that is filled from a JSON file on construction and written back
 * whole by Save. Load converts each entry with ToValue and puts it straight into the map, so a
 * freshly loaded store counts as saved. The setters go through Store, which marks the store
 * unsaved, as does deleting a key. Save clears the mark only after a successful write, so the
 * destructor tries again after a failed one.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace gridhold::engine {
namespace {

// The float's shortest decimal form as a double, so the file says 0.8 rather than
// 0.800000011920929; reading it back as a float gives the same float.
double ReadableDouble(float value)
{
    // Room for the shortest form of any float, sign and exponent included.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = value;
    std::from_chars(text, end, result);
    return result;
}

// Expects an integer. The parser keeps non-negative integers as unsigned, and those are compared
// as such first: read as int64_t, 18446744073709551615 would become -1 and pass. 3000000000 is
// above 2147483647 and gives nothing.
std::optional<int> ToInt(const nlohmann::json& json)
{
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(highest) ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    const auto value = json.get<std::int64_t>();
    return value >= lowest && value <= highest ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

// The way a number is written picks its type: 1 becomes an int, 1.0 a float. An integer outside
// int's range gives nothing rather than falling back to a float, and so do booleans, null, arrays
// and objects.
std::optional<PreferenceStore::Value> ToValue(const nlohmann::json& json)
{
    if (json.is_number_integer()) {
        if (const std::optional<int> value = ToInt(json)) {
            return *value;
        }
    } else if (json.is_number_float()) {
        const double value = json.get<double>();
        // Casting a double beyond float's range is undefined, so 1e300 is turned away before the
        // cast.
        if (std::abs(value) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(value);
        }
    } else if (json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file))
{
    Load();
}

PreferenceStore::~PreferenceStore()
{
    if (_unsaved) {
        Save();
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const auto found = _values.find(key);
    const int* value = found != _values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Store(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    if (const float* value = std::get_if<float>(&found->second)) {
        return *value;
    }
    // Large ints are rounded here: 16777217 reads as 16777216.
    if (const int* value = std::get_if<int>(&found->second)) {
        return static_cast<float>(*value);
    }
    return defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
    // The key keeps its earlier value. A NaN would be dumped as null, which ToValue rejects on the
    // next load.
    if (!std::isfinite(value)) {
        Log::Warning("Preference {0} was not set: {1} is not a finite number.", key, value);
        return;
    }
    Store(key, value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = _values.find(key);
    const std::string* value = found != _values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string value)
{
    Store(key, std::move(value));
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _unsaved = true;
    }
}

bool PreferenceStore::Save()
{
    if (_file.empty()) {
        Log::Error("Preferences could not be saved: there is no data folder.");
        return false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        // Named again: clang 14 cannot capture a structured binding.
        std::visit([&document, &name = key](const auto& stored) {
            // Ints and strings are stored as they are; an int is then written without a decimal
            // point, so ToValue reads it back as an int.
            if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, float>) {
                document[name] = ReadableDouble(stored);
            } else {
                document[name] = stored;
            }
        }, value);
    }
    // Text that is not valid UTF-8 is written with replacement characters, as the save file does,
    // so one bad string never stops every other preference from being saved.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const std::error_code error = AtomicFile::Write(_file, text)) {
        Log::Error("Preferences could not be saved to {0}: {1}.", _file.string(), error.message());
        return false;
    }
    _unsaved = false;
    return true;
}

void PreferenceStore::Load()
{
    if (_file.empty()) {
        return;
    }
    std::string text;
    if (const std::error_code error = AtomicFile::Read(_file, text)) {
        // A missing file is no damage, so nothing is logged or moved aside.
        if (error != std::errc::no_such_file_or_directory) {
            KeepCorruptFile(error.message());
        }
        return;
    }
    nlohmann::json document;
    try {
        document = BoundedJson::Parse(text);
    } catch (const BoundedJson::TooDeep& error) {
        KeepCorruptFile(BoundedJson::Describe(error));
        return;
    } catch (const nlohmann::json::exception& error) {
        // Besides syntax errors, the parser refuses numbers beyond double range.
        KeepCorruptFile(error.what());
        return;
    }
    if (!document.is_object()) {
        KeepCorruptFile("the top level is not an object");
        return;
    }
    for (const auto& [key, json] : document.items()) {
        if (std::optional<Value> value = ToValue(json)) {
            _values.emplace(key, std::move(*value));
        } else {
            // A bad entry costs only itself. It is not in the map, so the next Save writes the
            // file without it.
            Log::Warning("Preference {0} in {1} is not an int, a float or a string and was ignored.", key, _file.string());
        }
    }
}

void PreferenceStore::KeepCorruptFile(std::string_view reason)
{
    std::filesystem::path kept = _file;
    // Appends to the file name itself (preferences.json.corrupt), where /= would name a file
    // inside it. The rename replaces an earlier kept file, so only the latest one survives.
    kept += ".corrupt";
    std::error_code error;
    // The error_code form does not throw on a failed rename, so the constructor, which runs this
    // through Load, can still finish with an empty store.
    std::filesystem::rename(_file, kept, error);
    if (error) {
        Log::Warning("Preferences file {0} could not be read ({1}) nor moved aside ({2}); preferences start empty.",
                     _file.string(), reason, error.message());
        return;
    }
    Log::Warning("Preferences file {0} could not be read ({1}); it was kept as {2} and preferences start empty.",
                 _file.string(), reason, kept.string());
}

// The map's std::less<> lets a string_view be looked up directly; a string is built only for a new
// key. Assigning replaces the type too, so SetFloat on an int key leaves a float.
void PreferenceStore::Store(std::string_view key, Value value)
{
    const auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _unsaved = true;
}

} // namespace gridhold::engine
