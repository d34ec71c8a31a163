#pragma once

#include "game/progress/NamedValueStore.h"
#include "game/progress/SaveFileSystem.h"
#include "game/progress/SideProgress.h"
#include "game/progress/SurvivalProgress.h"
#include "game/world/ProgressEnums.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridhold {

class CampaignInfo;
class LevelSettings;

// The whole saved state of the player: global named values, the two records of every campaign
// and the survival record, kept in one JSON file "save.dat" that is written atomically through a
// temporary file ".tmp" and guarded by a backup ".bak".
//
// Saving writes and flushes the temporary file, reads it back and validates it, and only then
// moves it over the main file (the old main becomes the backup when it was valid). Every save is
// counted in the document, and loading takes the valid file with the highest count, preferring
// main, backup, then temporary file on a tie. Together these leave a valid file at every moment
// and never let an older copy win over a newer one: a crash or a failed step costs at most the
// save in progress, and a save that reached only the temporary file is still the one loaded.
class PlayerProgress : public NamedValueStore {
public:
    // No campaign records and an empty survival record, for the save file reader.
    PlayerProgress();
    // A fresh progress: a record for every configured campaign and the survival record.
    PlayerProgress(std::string id, const LevelSettings& settings);
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    // The main file's name in the data folder.
    static constexpr const char* FileName = "save.dat";
    // The global integer that counts the saves of this progress.
    static constexpr const char* SaveCounterKey = "SaveCounter";

    // The progress of the valid file with the highest save count among main, backup and temporary
    // file (the first of them on a tie); a new one, saved at once, when none is valid (an existing
    // main or backup is then kept as "<file>.corrupt" first). The progress syncs to `file` from
    // then on. An empty `file` gives a new progress that lives in memory only.
    static std::unique_ptr<PlayerProgress> Load(const LevelSettings& settings, const std::filesystem::path& file,
                                                SaveFileSystem& files = SaveFileSystem::Native());
    // True when the file holds a valid progress. A parsed progress without id is still handed out.
    static bool TryReadAndValidate(const std::filesystem::path& path, std::unique_ptr<PlayerProgress>& progress,
                                   std::string_view tag, SaveFileSystem& files = SaveFileSystem::Native());
    // True when the progress reached the main file. The save is counted in the progress first.
    // A failure is logged and leaves the last valid main file (or, when the main file was broken,
    // the backup) untouched.
    static bool SaveAtomic(PlayerProgress* progress, const std::filesystem::path& path,
                           SaveFileSystem& files = SaveFileSystem::Native());
    // Saves to the file the progress was loaded from; false without one.
    bool Sync();
    // How many saves this progress has been through; 0 for one written before saves were counted.
    int SaveCount() const { return GetInt(SaveCounterKey, 0); }

    // The configuration the records are checked against; null for a progress only read from a file.
    const LevelSettings* Settings() const { return _settings; }
    void SetSettings(const LevelSettings* settings) { _settings = settings; }
    const std::filesystem::path& File() const { return _file; }
    void SetFile(std::filesystem::path file) { _file = std::move(file); }

    // Adds a record for every configured campaign the progress lacks and sets back references.
    void Init();
    // Replaces every campaign record and the survival record with fresh ones; global values stay.
    void RecreateProgress();
    // RecreateProgress, then Init: fresh records that belong to this save.
    void Reset();
    void StartNewCampaign(const CampaignInfo& campaign, CampaignMode campaignMode);
    void Validate();
    // Adds the level, item and booster records the configuration has and the record lacks, and
    // opens the levels marked as opened at start. Never removes anything.
    static void ValidateCampaign(CampaignProgress& campaignProgress);

    // Removes the key from all three global maps.
    void DeleteKey(std::string_view key);

    std::string Id;
    std::map<std::string, SideProgress, std::less<>> CampaignProgresses;
    std::unique_ptr<SurvivalProgress> SurvivalModeProgress;

private:
    const std::vector<const CampaignInfo*>& ConfiguredCampaigns() const;

    const LevelSettings* _settings = nullptr;
    std::filesystem::path _file;
};

} // namespace gridhold
