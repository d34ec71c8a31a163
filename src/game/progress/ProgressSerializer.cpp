/*
 * Turns a PlayerProgress into JSON text and back. Writing goes through a family of ToJson
 * overloads that build an ordered document out of nested records. Reading parses the text first,
 * then a DocumentReader walks the tree into a new PlayerProgress: Member looks a name up, and
 * ReadValue, chosen by the type of the target, checks and stores the value, calling Member again
 * for nested records. The reader keeps going after a bad value but remembers the first error, so
 * its result counts only when that error is empty. Member names are spelled out on both sides and
 * must stay equal.
 */
#include "game/progress/ProgressSerializer.h"

#include "game/progress/PlayerProgress.h"

#include "content/json/JsonObjectReader.h"
#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace gridhold {
namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// Writing: members in field order, as the file has always had them (readers do not depend on it).

template <typename T>
OrderedJson ToJson(const NamedValueStore::Values<T>& values)
{
    return OrderedJson(values);
}

// Declared ahead of its definition because the ItemConfig overload already converts a vector, its
// upgrades, while the definition has to wait for the record overloads it calls.
template <typename Record>
OrderedJson ToJson(const std::vector<Record>& records);

// Enumeration values go into the file as numbers, so renumbering an enumerator changes the meaning
// of existing saves; enumeration map keys are written as names instead.
template <typename E>
int Stored(E value)
{
    return static_cast<int>(value);
}

OrderedJson ToJson(const CurrencyBalance& balance)
{
    return {{"Id", balance.Id}, {"Balance", balance.Balance}};
}

OrderedJson ToJson(const UpgradeConfig& upgrade)
{
    return {{"Id", upgrade.Id}, {"State", Stored(upgrade.State)}};
}

OrderedJson ToJson(const ItemConfig& item)
{
    return {{"Id", item.Id}, {"State", item.State}, {"Upgrades", ToJson(item.Upgrades)}};
}

OrderedJson ToJson(const IngameGoodConfig& good)
{
    return {{"Id", good.Id}, {"Count", good.Count}};
}

OrderedJson ToJson(const CampaignLevelResult& result)
{
    // Starting from object() makes a level without scores write {} where a default-constructed
    // value would write null.
    OrderedJson scores = OrderedJson::object();
    for (const auto& [difficulty, score] : result.GetScores()) {
        scores[std::string(EnumName(difficulty))] = score;
    }
    return {{"_scores", scores}};
}

OrderedJson ToJson(const CampaignLevelConfig& level)
{
    OrderedJson results = OrderedJson::object();
    for (const auto& [mode, result] : level.Results) {
        results[std::string(EnumName(mode))] = ToJson(result);
    }
    return {{"Id", level.Id}, {"State", Stored(level.State)}, {"Results", results}};
}

OrderedJson ToJson(const SurvivalLevelConfig& level)
{
    return {{"Id", level.Id}, {"State", Stored(level.State)}, {"Result", {{"Score", level.Result.Score}}}};
}

// The ToJson call in the loop finds the overloads declared above this point. Argument-dependent
// lookup does not help with later ones, because it does not look into an unnamed namespace, so the
// overload for a new record type has to stand above this definition.
template <typename Record>
OrderedJson ToJson(const std::vector<Record>& records)
{
    // An empty vector must give [] here; null would count as absent when read back.
    OrderedJson array = OrderedJson::array();
    for (const Record& record : records) {
        array.push_back(ToJson(record));
    }
    return array;
}

void AppendBase(OrderedJson& object, const ProgressBase& progress)
{
    object["IsInitialized"] = progress.IsInitialized;
    object["Id"] = progress.Id;
    object["Name"] = progress.Name;
    object["BoolPrefs"] = ToJson(progress.BoolPrefs);
    object["IntPrefs"] = ToJson(progress.IntPrefs);
    object["StringPrefs"] = ToJson(progress.StringPrefs);
}

OrderedJson ToJson(const CampaignProgress& campaign)
{
    OrderedJson object {
        {"CampaignId", campaign.CampaignId},
        {"ResearchPoints", campaign.ResearchPoints},
        {"CurrencyBalances", ToJson(campaign.CurrencyBalances)},
        {"ItemConfigs", ToJson(campaign.ItemConfigs)},
        {"LevelConfigs", ToJson(campaign.LevelConfigs)},
        {"IngameGoodConfigs", ToJson(campaign.IngameGoodConfigs)},
        {"_currentDifficulty", Stored(campaign.GetCurrentDifficultyLevel())},
    };
    AppendBase(object, campaign);
    return object;
}

OrderedJson ToJson(const SurvivalProgress& survival)
{
    OrderedJson object {
        {"CurrencyBalances", ToJson(survival.CurrencyBalances)},
        {"LevelConfigs", ToJson(survival.LevelConfigs)},
        {"IngameGoodConfigs", ToJson(survival.IngameGoodConfigs)},
        {"HasLevelToOpen", survival.HasLevelToOpen()},
    };
    AppendBase(object, survival);
    return object;
}

// Both mode records of each campaign and the survival record are dereferenced here, so they must
// exist before a save. PlayerProgress is no ProgressBase, which is why its named values are
// written here and not through AppendBase.
OrderedJson ToJson(const PlayerProgress& progress)
{
    OrderedJson campaigns = OrderedJson::object();
    for (const auto& [campaignId, side] : progress.CampaignProgresses) {
        campaigns[campaignId] = {
            {"normalCampaignModeProgress", ToJson(*side.normalCampaignModeProgress)},
            {"hardcoreCampaignModeProgress", ToJson(*side.hardcoreCampaignModeProgress)},
        };
    }
    return {
        {"Id", progress.Id},
        {"BoolPrefs", ToJson(progress.BoolPrefs)},
        {"IntPrefs", ToJson(progress.IntPrefs)},
        {"StringPrefs", ToJson(progress.StringPrefs)},
        {"CampaignProgresses", campaigns},
        {"SurvivalModeProgress", ToJson(*progress.SurvivalModeProgress)},
    };
}

// Reading: every member is optional (absent and null keep the default), unknown members are
// ignored, and the first value of the wrong kind rejects the document with its JSON pointer.
class DocumentReader {
public:
    const std::string& Error() const { return _error; }

    // Fills progress in place and needs its survival record to exist already, which the default
    // constructor provides. A failure does not stop the walk, so progress can end up partly filled
    // and must be dropped when Error() is not empty.
    void Read(const Json& document, PlayerProgress& progress)
    {
        if (!ExpectObject(document, "")) {
            return;
        }
        Member(document, "", "Id", progress.Id);
        ReadBase(document, "", progress);
        if (const Json* campaigns = Find(document, "CampaignProgresses")) {
            const std::string path = "/CampaignProgresses";
            if (ExpectObject(*campaigns, path)) {
                for (const auto& [campaignId, side] : campaigns->items()) {
                    // Keys are escaped before they join the path, since a slash inside an id would
                    // otherwise read as a further step of the pointer.
                    ReadSide(side, path + "/" + EscapePointerToken(campaignId), campaignId, progress);
                }
            }
        }
        if (const Json* survival = Find(document, "SurvivalModeProgress")) {
            ReadSurvival(*survival, "/SurvivalModeProgress", *progress.SurvivalModeProgress);
        }
    }

private:
    // Folds absent and null into one nullptr result, which is how callers come to keep their
    // defaults. The returned pointer refers into the document and must not outlive it.
    static const Json* Find(const Json& object, const char* name)
    {
        const auto found = object.find(name);
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }

    // Keeps the first message and ignores later ones, so the report names the earliest problem
    // met. Returning false lets Expect and ReadKey hand the result straight on.
    bool Fail(const std::string& path, std::string_view what)
    {
        if (_error.empty()) {
            _error = (path.empty() ? std::string("/") : path) + ": " + std::string(what);
        }
        return false;
    }

    bool Expect(bool condition, const Json& value, const std::string& path, std::string_view expected)
    {
        return condition || Fail(path, "expected " + std::string(expected) + ", found " + value.type_name());
    }

    bool ExpectObject(const Json& value, const std::string& path) { return Expect(value.is_object(), value, path, "an object"); }

    template <typename Integer>
    void ReadInteger(const Json& value, const std::string& path, Integer& out)
    {
        constexpr auto low = std::numeric_limits<Integer>::min();
        constexpr auto high = std::numeric_limits<Integer>::max();
        // The unsigned case comes first because the library also reports unsigned numbers as
        // integers, and one above the int64 maximum would turn negative when fetched as int64.
        // With int as the target, 3000000000 exceeds 2147483647 and is refused, while -5 takes the
        // signed branch and passes. A number written as 1.0 is held as a float and fails both
        // tests.
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                          : value.is_number_integer() ? value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high
                                                      : false;
        if (Expect(fits, value, path, "an integer in range")) {
            out = static_cast<Integer>(value.get<std::int64_t>());
        }
    }

    void ReadValue(const Json& value, const std::string& path, int& out) { ReadInteger(value, path, out); }
    void ReadValue(const Json& value, const std::string& path, std::int64_t& out) { ReadInteger(value, path, out); }

    void ReadValue(const Json& value, const std::string& path, bool& out)
    {
        if (Expect(value.is_boolean(), value, path, "true or false")) {
            out = value.get<bool>();
        }
    }

    void ReadValue(const Json& value, const std::string& path, std::string& out)
    {
        if (Expect(value.is_string(), value, path, "a string")) {
            out = value.get<std::string>();
        }
    }

    // An enumeration value is stored as its number; its name is accepted too.
    template <typename E>
        requires std::is_enum_v<E>
    void ReadValue(const Json& value, const std::string& path, E& out)
    {
        // Stays empty for an unknown name, an unlisted number or another JSON type, so a single
        // Expect covers the three cases.
        std::optional<E> parsed;
        if (value.is_string()) {
            parsed = ParseEnum<E>(value.get<std::string>());
        } else if (value.is_number_integer()) {
            parsed = KnownValue<E>(value.get<std::int64_t>());
        }
        if (Expect(parsed.has_value(), value, path, "a known value")) {
            out = *parsed;
        }
    }

    // Searches the listed values instead of casting, so a number that belongs to no listed
    // enumerator is refused.
    template <typename E>
    static std::optional<E> KnownValue(std::int64_t number)
    {
        for (const auto& [value, name] : EnumNames<E>::Values) {
            if (static_cast<std::int64_t>(value) == number) {
                return value;
            }
        }
        return std::nullopt;
    }

    // Enumeration map keys are names; numbers written as text are accepted too.
    template <typename E>
    bool ReadKey(const std::string& key, const std::string& path, E& out)
    {
        std::optional<E> parsed = ParseEnum<E>(key);
        // The digit test refuses signs and spaces, and the length limit leaves at most nine
        // digits, so std::stoll can neither fail to convert nor overflow. "12" is looked up as 12
        // and "007" as 7, while "-1" and a ten-digit key skip the lookup.
        if (!parsed && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos && key.size() < 10) {
            parsed = KnownValue<E>(std::stoll(key));
        }
        if (!parsed) {
            return Fail(path, "unknown key \"" + key + "\"");
        }
        out = *parsed;
        return true;
    }

    template <typename T>
    void ReadValue(const Json& value, const std::string& path, NamedValueStore::Values<T>& out)
    {
        if (!ExpectObject(value, path)) {
            return;
        }
        for (const auto& [key, item] : value.items()) {
            // A null has to be skipped before out[key] runs, because that access creates the entry
            // and would store a default under the key. Keys already in out that the file lacks
            // stay.
            if (!item.is_null()) {
                ReadValue(item, path + "/" + EscapePointerToken(key), out[key]);
            }
        }
    }

    // A map keyed by an enumeration is an object whose member names are the keys.
    template <typename E, typename T>
        requires std::is_enum_v<E>
    void ReadValue(const Json& value, const std::string& path, std::map<E, T>& out)
    {
        if (!ExpectObject(value, path)) {
            return;
        }
        for (const auto& [key, item] : value.items()) {
            E parsed {};
            const std::string itemPath = path + "/" + EscapePointerToken(key);
            // The key is checked even when its value is null, so an unknown key rejects the
            // document either way. A number and a name for the same enumerator reach the same
            // entry; items() runs in key order, so the key that sorts last is applied last.
            if (ReadKey(key, itemPath, parsed) && !item.is_null()) {
                ReadValue(item, itemPath, out[parsed]);
            }
        }
    }

    template <typename Record>
    void ReadValue(const Json& value, const std::string& path, std::vector<Record>& out)
    {
        if (!Expect(value.is_array(), value, path, "an array")) {
            return;
        }
        // Unlike the maps, a list from the file replaces what the target held instead of adding to
        // it.
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Each element starts as a default-constructed record, which supplies the members the
            // file leaves out. A null element is not skipped like a null member: it fails the
            // record's object check and rejects the document.
            ReadValue(value[i], path + "/" + std::to_string(i), out.emplace_back());
        }
    }

    void ReadValue(const Json& value, const std::string& path, CurrencyBalance& balance)
    {
        if (ExpectObject(value, path)) {
            Member(value, path, "Id", balance.Id);
            Member(value, path, "Balance", balance.Balance);
        }
    }

    void ReadValue(const Json& value, const std::string& path, UpgradeConfig& upgrade)
    {
        if (ExpectObject(value, path)) {
            Member(value, path, "Id", upgrade.Id);
            Member(value, path, "State", upgrade.State);
        }
    }

    void ReadValue(const Json& value, const std::string& path, ItemConfig& item)
    {
        if (ExpectObject(value, path)) {
            Member(value, path, "Id", item.Id);
            Member(value, path, "State", item.State);
            Member(value, path, "Upgrades", item.Upgrades);
        }
    }

    void ReadValue(const Json& value, const std::string& path, IngameGoodConfig& good)
    {
        if (ExpectObject(value, path)) {
            Member(value, path, "Id", good.Id);
            Member(value, path, "Count", good.Count);
        }
    }

    void ReadValue(const Json& value, const std::string& path, CampaignLevelResult& result)
    {
        if (ExpectObject(value, path)) {
            Member(value, path, "_scores", result.GetScores());
        }
    }

    void ReadValue(const Json& value, const std::string& path, CampaignLevelConfig& level)
    {
        if (!ExpectObject(value, path)) {
            return;
        }
        Member(value, path, "Id", level.Id);
        Member(value, path, "State", level.State);
        Member(value, path, "Results", level.Results);
    }

    void ReadValue(const Json& value, const std::string& path, SurvivalLevelConfig& level)
    {
        if (!ExpectObject(value, path)) {
            return;
        }
        Member(value, path, "Id", level.Id);
        Member(value, path, "State", level.State);
        if (const Json* result = Find(value, "Result"); result != nullptr && ExpectObject(*result, path + "/Result")) {
            Member(*result, path + "/Result", "Score", level.Result.Score);
        }
    }

    // An absent or null member leaves out untouched; a present one goes to the overload for its
    // type, with the path extended by the name. ReadValue for a record calls back here, so the
    // recursion follows the nesting of the record types, not that of the file.
    template <typename T>
    void Member(const Json& object, const std::string& path, const char* name, T& out)
    {
        if (const Json* value = Find(object, name)) {
            ReadValue(*value, path + "/" + name, out);
        }
    }

    void ReadBase(const Json& object, const std::string& path, NamedValueStore& values)
    {
        Member(object, path, "BoolPrefs", values.BoolPrefs);
        Member(object, path, "IntPrefs", values.IntPrefs);
        Member(object, path, "StringPrefs", values.StringPrefs);
    }

    void ReadRecordBase(const Json& object, const std::string& path, ProgressBase& progress)
    {
        Member(object, path, "IsInitialized", progress.IsInitialized);
        Member(object, path, "Id", progress.Id);
        Member(object, path, "Name", progress.Name);
        ReadBase(object, path, progress);
    }

    void ReadCampaign(const Json& object, const std::string& path, CampaignProgress& campaign)
    {
        if (!ExpectObject(object, path)) {
            return;
        }
        Member(object, path, "CampaignId", campaign.CampaignId);
        Member(object, path, "ResearchPoints", campaign.ResearchPoints);
        Member(object, path, "CurrencyBalances", campaign.CurrencyBalances);
        Member(object, path, "ItemConfigs", campaign.ItemConfigs);
        Member(object, path, "LevelConfigs", campaign.LevelConfigs);
        Member(object, path, "IngameGoodConfigs", campaign.IngameGoodConfigs);
        // Seeding the local with the current value means a missing member just sets the same
        // difficulty again.
        DifficultyLevel difficulty = campaign.GetCurrentDifficultyLevel();
        Member(object, path, "_currentDifficulty", difficulty);
        campaign.SetCurrentDifficultyLevel(difficulty);
        ReadRecordBase(object, path, campaign);
    }

    // A record missing from the file starts as the fresh record of its campaign.
    void ReadSide(const Json& object, const std::string& path, const std::string& campaignId, PlayerProgress& progress)
    {
        // Null is tested first so that a null campaign is passed over without an error and without
        // creating a record; other non-objects are reported.
        if (object.is_null() || !ExpectObject(object, path)) {
            return;
        }
        // The entry is put into the map before its modes are read, and the reference stays valid
        // because std::map does not move its nodes. No back reference is set here, so a campaign
        // record cannot sync until it has been given one.
        SideProgress& side = progress.CampaignProgresses.insert_or_assign(campaignId, SideProgress(campaignId, campaignId)).first->second;
        if (const Json* normal = Find(object, "normalCampaignModeProgress")) {
            ReadCampaign(*normal, path + "/normalCampaignModeProgress", *side.normalCampaignModeProgress);
        }
        if (const Json* hardcore = Find(object, "hardcoreCampaignModeProgress")) {
            ReadCampaign(*hardcore, path + "/hardcoreCampaignModeProgress", *side.hardcoreCampaignModeProgress);
        }
    }

    void ReadSurvival(const Json& object, const std::string& path, SurvivalProgress& survival)
    {
        if (!ExpectObject(object, path)) {
            return;
        }
        Member(object, path, "CurrencyBalances", survival.CurrencyBalances);
        Member(object, path, "LevelConfigs", survival.LevelConfigs);
        Member(object, path, "IngameGoodConfigs", survival.IngameGoodConfigs);
        // HasLevelToOpen is derived from the level states and ignored here.
        ReadRecordBase(object, path, survival);
    }

    std::string _error;
};

} // namespace

// Gives one line without indentation and keeps non-ASCII characters as UTF-8 rather than escapes.
std::string ProgressSerializer::Write(const PlayerProgress& progress)
{
    // Text that is not valid UTF-8 is written with replacement characters instead of failing the save.
    return ToJson(progress).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Has three outcomes: a progress with an empty error, no progress with the reason, or neither for
// a document that is just null. Callers therefore have to test the progress, not the error.
ProgressSerializer::ReadResult ProgressSerializer::Read(std::string_view text)
{
    Json document;
    try {
        document = engine::BoundedJson::Parse(text);
    } catch (const engine::BoundedJson::TooDeep& error) {
        return {nullptr, engine::BoundedJson::Describe(error)};
    } catch (const Json::exception& error) {
        // Syntax errors, and well-formed text the parser cannot hold (a number beyond double
        // range): either way the file is unreadable and loading moves on to the next copy.
        return {nullptr, error.what()};
    }
    if (document.is_null()) {
        return {};
    }
    auto progress = std::make_unique<PlayerProgress>();
    DocumentReader reader;
    reader.Read(document, *progress);
    // One bad value discards everything read so far; a half-filled progress would otherwise pass
    // for a complete save, with defaults in place of the player's data.
    if (!reader.Error().empty()) {
        return {nullptr, reader.Error()};
    }
    return {std::move(progress), {}};
}

} // namespace gridhold
