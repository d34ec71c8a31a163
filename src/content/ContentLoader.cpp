/*
 * Turns a data folder into a ContentDatabase and a list of problems. A LoadRun holds the state of
 * one load: the callbacks fill its database and register references with its resolver, and the
 * ContentFile passed to them carries its problem and key-use lists. Asset folders come first, then
 * the required settings and tips files, then the string tables; only after that are references
 * resolved and text keys checked. The two public entry points differ in one flag, which decides
 * whether content with problems is dropped.
 */
#include "content/ContentLoader.h"

#include "content/ContentDatabase.h"
#include "content/abilities/AbilityLoader.h"
#include "content/abilities/BoosterLoader.h"
#include "content/enemies/EnemyLoader.h"
#include "content/json/JsonDocumentReader.h"
#include "content/json/JsonObjectReader.h"
#include "content/json/ReferenceResolver.h"
#include "content/levels/LevelLoader.h"
#include "content/levels/SettingsLoader.h"
#include "content/levels/SideLoader.h"
#include "content/texts/StringTableLoader.h"
#include "content/texts/TipsLoader.h"
#include "content/units/UnitLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <system_error>

namespace gridhold {

// Good for a single call of Run, which moves the database and the problem list out of the object.
class ContentLoader::LoadRun {
public:
    LoadRun(std::filesystem::path dataFolder, bool keepWhatWasRead)
        : _dataFolder(std::move(dataFolder)), _keepWhatWasRead(keepWhatWasRead)
    {
    }

    ContentLoadResult Run();

private:
    // Every ContentFile is built over the same two lists, so reports and key uses from all files
    // end up together for the final checks.
    ContentFile File(std::string name) { return {std::move(name), _problems, _keyUses}; }

    // Calls load for every JSON file of the folder, in file-name order, with the file's id.
    template <typename TLoad>
    void ForEachFile(const std::string& folder, TLoad load);
    // Calls load with the document of a file the content cannot do without.
    template <typename TLoad>
    void WithRequiredFile(const std::string& name, TLoad load);

    // The read callback returns an owning pointer; a null one means there is no asset to add.
    template <typename TAsset, typename TRead>
    void LoadFolder(const std::string& folder, AssetCollection<TAsset>& assets, TRead read);

    void LoadStringTables();

    std::filesystem::path _dataFolder;
    bool _keepWhatWasRead;
    std::unique_ptr<ContentDatabase> _content = std::make_unique<ContentDatabase>();
    ReferenceResolver _references;
    std::vector<ContentProblem> _problems;
    std::vector<LocalizationKeyUse> _keyUses;
};

template <typename TLoad>
void ContentLoader::LoadRun::ForEachFile(const std::string& folder, TLoad load)
{
    // The error_code overloads keep file system failures from being thrown.
    std::error_code error;
    const std::filesystem::path directory = _dataFolder / folder;
    // An absent asset folder is not a problem; its collection simply stays empty.
    if (!std::filesystem::is_directory(directory, error)) {
        return;
    }
    std::vector<std::filesystem::path> paths;
    // The extension test is case-sensitive, and subfolders are not entered. An error ends the
    // loop, but the paths gathered before it are still loaded below, so their problems are
    // reported too.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json" && entry->is_regular_file(error)) {
            paths.push_back(entry->path());
        }
    }
    if (error) {
        File(folder + "/").Report("", "expected a readable folder, found an error (" + error.message() + ")");
    }
    // Directory iteration has no specified order; sorting gives the collections and the problem
    // list the same order on every machine.
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        const ContentFile file = File(folder + "/" + path.filename().string());
        if (std::optional<nlohmann::json> document = ReadJsonDocument(path, file)) {
            // The stem drops the extension, so currencies/gold.json is loaded with the id "gold".
            load(*document, path.stem().string(), file);
        }
    }
}

template <typename TLoad>
void ContentLoader::LoadRun::WithRequiredFile(const std::string& name, TLoad load)
{
    const ContentFile file = File(name);
    std::error_code error;
    // Unlike an absent asset folder, an absent required file is reported, and the callback is not
    // run.
    if (!std::filesystem::is_regular_file(_dataFolder / name, error)) {
        file.Report("", "expected the file, found nothing");
        return;
    }
    if (std::optional<nlohmann::json> document = ReadJsonDocument(_dataFolder / name, file)) {
        load(*document, file);
    }
}

template <typename TAsset, typename TRead>
void ContentLoader::LoadRun::LoadFolder(const std::string& folder, AssetCollection<TAsset>& assets, TRead read)
{
    ForEachFile(folder, [&](const nlohmann::json& document, const std::string& id, const ContentFile& file) {
        if (auto asset = read(document, id, file)) {
            assets.Add(id, std::move(asset));
        }
    });
}

void ContentLoader::LoadRun::LoadStringTables()
{
    // Stays empty if the language list cannot be read, in which case no table is loaded.
    std::vector<std::string> languages;
    WithRequiredFile("i18n/languages.json", [&](const nlohmann::json& document, const ContentFile& file) {
        languages = StringTableLoader::LoadLanguages(document, file);
    });
    for (const std::string& language : languages) {
        WithRequiredFile(StringTableLoader::TableFile(language), [&](const nlohmann::json& document, const ContentFile& file) {
            // Appending in list order keeps the first listed language in front, provided its table
            // could be read.
            _content->_stringTables.emplace_back(language, StringTableLoader::LoadTable(document, file));
        });
    }
}

ContentLoadResult ContentLoader::LoadRun::Run()
{
    std::error_code error;
    // Without a data folder nothing can be checked, so this returns null content even when the run
    // is meant to keep what it read.
    if (!std::filesystem::is_directory(_dataFolder, error)) {
        _problems.push_back({_dataFolder.string(), "", "expected a data folder, found nothing"});
        return {nullptr, std::move(_problems)};
    }
    ContentDatabase& content = *_content;
    ReferenceResolver& references = _references;
    // Adapts loaders that take the database and the resolver to the three-argument callback of
    // LoadFolder. The loader is captured by copy because it is a parameter of the outer lambda and
    // is gone when the inner one is called.
    const auto withReferences = [&](auto loader) {
        return [&, loader](const nlohmann::json& document, const std::string& id, const ContentFile& file) {
            return loader(document, id, file, content, references);
        };
    };

    // Currencies refer to no other asset, so their loader already has the three-argument form and
    // needs no wrapping.
    LoadFolder("currencies", content._currencies, &BoosterLoader::LoadCurrency);
    LoadFolder("boosters", content._boosters, withReferences(&BoosterLoader::LoadBooster));
    LoadFolder("enemies", content._enemies, withReferences(&EnemyLoader::LoadEnemy));
    LoadFolder("enemysets", content._enemySets, withReferences(&EnemyLoader::LoadEnemySet));
    LoadFolder("units", content._units, withReferences(&UnitLoader::Load));
    LoadFolder("abilities", content._abilities, withReferences(&AbilityLoader::Load));
    LoadFolder("sides", content._sides, withReferences(&SideLoader::Load));
    LoadFolder("levels", content._campaignLevels, withReferences(&LevelLoader::LoadCampaignLevel));
    LoadFolder("survival", content._survivalLevels, withReferences(&LevelLoader::LoadSurvivalLevel));
    LoadFolder("campaigns", content._campaigns, withReferences(&LevelLoader::LoadCampaign));

    WithRequiredFile("settings/LevelSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        SettingsLoader::LoadLevelSettings(document, file, content, references);
    });
    WithRequiredFile("settings/UnitSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        SettingsLoader::LoadUnitSettings(document, file, content, references);
    });
    WithRequiredFile("settings/EnemiesSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        SettingsLoader::LoadEnemiesSettings(document, file, content, references);
    });
    WithRequiredFile("settings/Bootstrap.json", [&](const nlohmann::json& document, const ContentFile& file) {
        SettingsLoader::LoadBootstrap(document, file, content);
    });
    WithRequiredFile("tips/SimpleTipsSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        TipsLoader::LoadSimpleTips(document, file, content);
    });
    WithRequiredFile("tips/LevelTipsSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        TipsLoader::LoadLevelTips(document, file, content, references);
    });
    WithRequiredFile("tips/EncyclopediaTipsSettings.json", [&](const nlohmann::json& document, const ContentFile& file) {
        TipsLoader::LoadEncyclopediaTips(document, file, content);
    });
    LoadStringTables();

    // Must follow all the loading above: assets can refer to kinds from later folders, or to later
    // files of their own folder, and those do not exist until now.
    references.Resolve(_problems);
    // Needs every string table and every recorded key use, so it also has to come last. Its
    // findings count in the decision below.
    StringTableLoader::CheckKeys(content._stringTables, _keyUses, _problems);

    if (!_problems.empty() && !_keepWhatWasRead) {
        // One problem is enough to discard the whole database; the problem list is still returned.
        _content.reset();
    }
    return {std::move(_content), std::move(_problems)};
}

ContentLoadResult ContentLoader::Load(const std::filesystem::path& dataFolder)
{
    // Each call builds a fresh LoadRun, so no state carries over from one load to the next.
    return LoadRun(dataFolder, false).Run();
}

ContentLoadResult ContentLoader::LoadForChecking(const std::filesystem::path& dataFolder)
{
    return LoadRun(dataFolder, true).Run();
}

} // namespace gridhold
