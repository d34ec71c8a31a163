#include "game/progress/PlayerProgress.h"

#include "game/progress/ProgressSerializer.h"
#include "game/progress/SaturatingMath.h"

#include "content/abilities/Booster.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/levels/Side.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace gridhold {

using engine::Log;

namespace {

constexpr const char* NewSlotId = "Slot_1";

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsAccessDenied(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

std::filesystem::path Sibling(const std::filesystem::path& path, std::string_view suffix)
{
    std::filesystem::path sibling = path;
    sibling += suffix;
    return sibling;
}

// Moves the temporary file over a valid main file and keeps the old main as the backup. Between
// the two renames the main file is missing, but the backup holds the old main and the temporary
// file the new state, both valid, so loading still finds one. A failed second rename puts the old
// main back.
std::error_code ReplaceKeepingBackup(SaveFileSystem& files, const std::filesystem::path& temporary,
                                     const std::filesystem::path& main, const std::filesystem::path& backup)
{
    if (const std::error_code error = files.RenameDurably(main, backup)) {
        return error;
    }
    if (const std::error_code error = files.RenameDurably(temporary, main)) {
        files.RenameDurably(backup, main);
        return error;
    }
    return {};
}

// The save count of the file when it holds a valid progress.
std::optional<int> ValidSaveCount(SaveFileSystem& files, const std::filesystem::path& path, std::string_view tag)
{
    std::unique_ptr<PlayerProgress> progress;
    if (!files.Exists(path) || !PlayerProgress::TryReadAndValidate(path, progress, tag, files)) {
        return std::nullopt;
    }
    return progress->SaveCount();
}

// A crash or a failed publish can leave the temporary file as the newest valid copy of the
// progress: the only one, or one the main file and the backup are older than. Writing the next
// temporary file would destroy it, so it becomes the main file first.
std::error_code RescueLeftoverTemporary(SaveFileSystem& files, const std::filesystem::path& temporary,
                                        const std::filesystem::path& main, const std::filesystem::path& backup)
{
    constexpr std::string_view tag = "Checking leftover temp progress before saving.";
    if (!files.Exists(temporary)) {
        return {};
    }
    const std::optional<int> leftover = ValidSaveCount(files, temporary, tag);
    const std::optional<int> mainCount = ValidSaveCount(files, main, tag);
    const std::optional<int> backupCount = ValidSaveCount(files, backup, tag);
    // An absent count compares below every count.
    if (!leftover || mainCount >= leftover || backupCount >= leftover) {
        return {};
    }
    if (!mainCount && !backupCount) {
        Log::Warning("Only the temp progress is valid. Moving it to the main file before saving.");
        return files.RenameDurably(temporary, main);
    }
    Log::Warning("The temp progress is newer than the main and backup progress. Moving it to the main file before saving.");
    return mainCount ? ReplaceKeepingBackup(files, temporary, main, backup) : files.RenameDurably(temporary, main);
}

// A copy that cannot be loaded may still hold the player's progress (written by a newer game,
// edited by hand, or unreadable for a moment). Before a fresh progress replaces it, it is kept as
// "<file>.corrupt"; the newest such copy wins.
void KeepAside(SaveFileSystem& files, const std::filesystem::path& path)
{
    if (!files.Exists(path)) {
        return;
    }
    const std::filesystem::path kept = Sibling(path, ".corrupt");
    if (const std::error_code error = files.RenameDurably(path, kept)) {
        Log::Error("Unloadable progress {} could not be kept aside: {}", path.string(), error.message());
        return;
    }
    Log::Warning("Unloadable progress {} was kept as {}.", path.string(), kept.string());
}

} // namespace

PlayerProgress::PlayerProgress() : SurvivalModeProgress(std::make_unique<SurvivalProgress>("Survival", "Survival")) {}

PlayerProgress::PlayerProgress(std::string id, const LevelSettings& settings) : Id(std::move(id)), _settings(&settings)
{
    Reset();
}

const std::vector<const CampaignInfo*>& PlayerProgress::ConfiguredCampaigns() const
{
    static const std::vector<const CampaignInfo*> none;
    return _settings != nullptr ? _settings->Campaigns() : none;
}

std::unique_ptr<PlayerProgress> PlayerProgress::Load(const LevelSettings& settings, const std::filesystem::path& file,
                                                     SaveFileSystem& files)
{
    std::unique_ptr<PlayerProgress> progress;
    if (file.empty()) {
        // Never a file of the working folder: nothing would tell the player where it went.
        Log::Error("No save file: the progress lives in memory only and is not saved.");
        progress = std::make_unique<PlayerProgress>(NewSlotId, settings);
        progress->Init();
        return progress;
    }
    const std::filesystem::path& main = file;
    struct Copy {
        std::filesystem::path Path;
        std::string_view Tag;
        std::string_view Loaded;
    };
    // In the order that settles a tie of save counts.
    const Copy copies[] {
        {main, "Loading main progress at start", "Main save loaded."},
        {Sibling(main, ".bak"), "Loading backup progress at start", "Backup save loaded."},
        {Sibling(main, ".tmp"), "Loading temp progress at start", "Temporary save loaded."},
    };
    const Copy* loaded = nullptr;
    for (const Copy& copy : copies) {
        // Once a copy is valid, the others are looked at only to find a newer one.
        if (loaded != nullptr && !files.Exists(copy.Path)) {
            continue;
        }
        std::unique_ptr<PlayerProgress> candidate;
        if (TryReadAndValidate(copy.Path, candidate, copy.Tag, files)
            && (progress == nullptr || candidate->SaveCount() > progress->SaveCount())) {
            progress = std::move(candidate);
            loaded = &copy;
        }
    }
    if (loaded == &copies[0]) {
        Log::Info("{}", loaded->Loaded);
    } else if (loaded != nullptr) {
        Log::Warning("{}", loaded->Loaded);
    } else {
        Log::Warning("No valid save found. Create new progress!");
        KeepAside(files, main);
        KeepAside(files, Sibling(main, ".bak"));
        progress = std::make_unique<PlayerProgress>(NewSlotId, settings);
        // Saved to the file it was looked for in, so that file becomes valid again.
        SaveAtomic(progress.get(), main, files);
    }
    progress->_settings = &settings;
    progress->_file = main;
    progress->Init();
    return progress;
}

bool PlayerProgress::TryReadAndValidate(const std::filesystem::path& path, std::unique_ptr<PlayerProgress>& progress,
                                        std::string_view tag, SaveFileSystem& files)
{
    progress.reset();
    if (!files.Exists(path)) {
        Log::Warning("Progress file not found. Reading tag = {}", tag);
        return false;
    }
    std::string text;
    if (const std::error_code error = files.ReadAll(path, text)) {
        if (IsAccessDenied(error)) {
            Log::Error("Progress file reading UnauthorizedAccess error. Reading tag = {}: {}", tag, error.message());
        } else {
            Log::Error("Progress file reading IO error. Reading tag = {}: {}", tag, error.message());
        }
        return false;
    }
    if (IsBlank(text)) {
        Log::Warning("Progress file is empty. Reading tag = {}", tag);
        return false;
    }
    ProgressSerializer::ReadResult document = ProgressSerializer::Read(text);
    if (!document.Error.empty()) {
        Log::Error("Progress file reading JSON error. Reading tag = {}: {}", tag, document.Error);
        return false;
    }
    progress = std::move(document.Progress);
    if (progress == nullptr) {
        Log::Warning("Progress is null. Reading tag = {}", tag);
        return false;
    }
    if (progress->Id.empty()) {
        Log::Warning("Progress ID is empty. Reading tag = {}", tag);
        return false;
    }
    return true;
}

bool PlayerProgress::SaveAtomic(PlayerProgress* progress, const std::filesystem::path& path, SaveFileSystem& files)
{
    if (progress == nullptr) {
        Log::Error("Save skipped: PlayerProgress is null.");
        return false;
    }
    if (path.empty()) {
        Log::Error("Save skipped: the progress has no save file.");
        return false;
    }
    // Counted even when the save fails, so the next one is newer than any copy this one left.
    progress->SetInt(SaveCounterKey, SaturatingAdd(progress->SaveCount(), 1));
    const std::filesystem::path& main = path;
    const std::filesystem::path temporary = Sibling(main, ".tmp");
    const std::filesystem::path backup = Sibling(main, ".bak");
    const auto fail = [](std::string_view details) {
        Log::Error("Error during file save operation. {}", details);
        return false;
    };

    if (const std::error_code error = RescueLeftoverTemporary(files, temporary, main, backup)) {
        return fail(error.message());
    }
    if (const std::error_code error = files.WriteDurably(temporary, ProgressSerializer::Write(*progress))) {
        return fail(error.message());
    }
    std::unique_ptr<PlayerProgress> readBack;
    if (!TryReadAndValidate(temporary, readBack, "Validating temp progress before saving.", files)) {
        return fail("Temporary save validation failed.");
    }
    Log::Info("Temp progress file validated successfully.");

    std::error_code error;
    if (!files.Exists(main)) {
        Log::Info("Main progress doesn't exist. Saving temp progress to main file.");
        error = files.RenameDurably(temporary, main);
    } else if (TryReadAndValidate(main, readBack, "Validating main progress before saving.", files)) {
        Log::Info("Main progress is valid. Saving temp progress to main file. Old progress goes to backup.");
        error = ReplaceKeepingBackup(files, temporary, main, backup);
    } else {
        // The backup is only ever refreshed from a valid main file.
        Log::Warning("Main progress is invalid. Saving temp progress to main file.");
        error = files.RenameDurably(temporary, main);
    }
    return error ? fail(error.message()) : true;
}

bool PlayerProgress::Sync()
{
    return SaveAtomic(this, _file);
}

void PlayerProgress::Init()
{
    for (const CampaignInfo* campaign : ConfiguredCampaigns()) {
        if (!CampaignProgresses.contains(campaign->Id())) {
            CampaignProgresses.emplace(campaign->Id(), SideProgress(campaign->Id(), campaign->Id()));
        }
    }
    for (auto& [campaignId, side] : CampaignProgresses) {
        side.normalCampaignModeProgress->SetPlayerProgress(this);
        side.hardcoreCampaignModeProgress->SetPlayerProgress(this);
    }
    SurvivalModeProgress->SetPlayerProgress(this);
}

void PlayerProgress::RecreateProgress()
{
    CampaignProgresses.clear();
    for (const CampaignInfo* campaign : ConfiguredCampaigns()) {
        CampaignProgresses.insert_or_assign(campaign->Id(), SideProgress(campaign->Id(), campaign->Id()));
    }
    SurvivalModeProgress = std::make_unique<SurvivalProgress>("Survival", "Survival");
}

void PlayerProgress::Reset()
{
    RecreateProgress();
    Init();
}

void PlayerProgress::StartNewCampaign(const CampaignInfo& campaign, CampaignMode campaignMode)
{
    const std::string prefix = campaignMode == CampaignMode::Hardcore ? "HardcoreCampaign" : "NormalCampaign";
    SideProgress& side = CampaignProgresses.try_emplace(campaign.Id(), campaign.Id(), campaign.Id()).first->second;
    (campaignMode == CampaignMode::Hardcore ? side.hardcoreCampaignModeProgress : side.normalCampaignModeProgress) =
        std::make_unique<CampaignProgress>(prefix + campaign.Id(), campaign.Id(), prefix + campaign.Id());
    side.normalCampaignModeProgress->SetPlayerProgress(this);
    side.hardcoreCampaignModeProgress->SetPlayerProgress(this);
}

void PlayerProgress::Validate()
{
    Log::Info("Validate progress");
    for (auto& [campaignId, side] : CampaignProgresses) {
        ValidateCampaign(*side.normalCampaignModeProgress);
        ValidateCampaign(*side.hardcoreCampaignModeProgress);
    }
}

void PlayerProgress::ValidateCampaign(CampaignProgress& campaignProgress)
{
    const CampaignInfo* campaign = campaignProgress.GetCampaign();
    if (campaign == nullptr) {
        // A campaign dropped from the configuration keeps its record untouched, and the other
        // records are still validated. Missing settings were already logged by the lookup.
        const PlayerProgress* owner = campaignProgress.GetPlayerProgress();
        if (owner != nullptr && owner->Settings() != nullptr) {
            Log::Error("Progress validation failed: unknown campaign {}. Its record is kept as saved.",
                       campaignProgress.CampaignId);
        }
        return;
    }
    for (const CampaignLevel* level : campaign->Levels()) {
        CampaignLevelConfig& config = campaignProgress.TryAddNewLevelConfig(*level);
        if (config.State == LevelState::Closed && level->IsLevelOpenedAtStart()) {
            config.State = LevelState::Opened;
        }
    }
    if (const Side* side = campaign->TargetSide()) {
        campaignProgress.TryAddNewItemConfigs(*side);
        for (const Booster* booster : side->Boosters()) {
            campaignProgress.TryAddNewIngameGoodConfig(*booster);
        }
    }
}

void PlayerProgress::DeleteKey(std::string_view key)
{
    Erase(key, true);
}

} // namespace gridhold
