#include "TemporaryDataFolder.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressManager.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

using namespace gridhold;
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The save file's workings do not depend on the configured campaigns.
const LevelSettings NoCampaigns;

constexpr const char* CounterKey = "Counter";

// Runs in the child process until it is killed: continues from whatever the files hold and saves
// a new state after another, telling the parent the number of each state whose save completed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportPipe)
{
    const auto progress = PlayerProgress::Load(NoCampaigns, file);
    int counter = progress->GetInt(CounterKey, 0);
    while (true) {
        ++counter;
        progress->SetInt(CounterKey, counter);
        // The document grows and shrinks, so a torn write would show as a broken file.
        progress->SetString("Padding", std::string(static_cast<std::size_t>(counter % 61) * 97, 'x'));
        if (progress->Sync() && ::write(reportPipe, &counter, sizeof counter) != sizeof counter) {
            ::_exit(1);
        }
    }
}

// Two hundred loads that each warn about missing files would bury the test's own output.
class QuietConsole {
public:
    QuietConsole() { Log::SetConsoleEnabled(false); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole() { Log::SetConsoleEnabled(true); }
};

// The last number the child reported, or `previous` when it reported none.
int DrainReports(int reportPipe, int previous)
{
    int last = previous;
    int counter = 0;
    while (::read(reportPipe, &counter, sizeof counter) == sizeof counter) {
        last = counter;
    }
    return last;
}

} // namespace

// A saver killed at random moments, hundreds of times: every time, the files load into one of
// the two states the saver can have reached (the last one it reported complete, or the one it was
// saving, which may have landed before the kill), and never into a new empty progress once one
// save has completed.
TEST(SaveCrashSafety, KillingTheSaverAtAnyMomentLeavesAValidRecentSave)
{
    test::TemporaryDataFolder folder;
    const QuietConsole quiet;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killDelayMicroseconds(0, 6000);
    constexpr int Kills = 200;
    // The state the next child starts from: what loading gives right now, -1 for none yet.
    int lastKnown = -1;
    bool hadValidSave = false;

    for (int kill = 0; kill < Kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(folder.Main(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself at kill " << kill;
        const int lastReported = DrainReports(pipeEnds[0], lastKnown);
        ::close(pipeEnds[0]);

        LogCapture log;
        const auto loaded = PlayerProgress::Load(NoCampaigns, folder.Main());
        const int counter = loaded->GetInt(CounterKey, -1);

        ASSERT_FALSE(hadValidSave && log.Contains(LogLevel::Warning, "No valid save found. Create new progress!"))
            << "progress lost at kill " << kill;
        if (lastReported >= 0) {
            ASSERT_TRUE(counter == lastReported || counter == lastReported + 1)
                << "kill " << kill << ": loaded " << counter << " after the saver reported " << lastReported;
        }
        hadValidSave = hadValidSave || lastReported >= 0 || counter >= 0;
        lastKnown = counter;
    }
}

namespace {

// What a start finds of the campaign's progress: the levels won and the coins they paid.
struct CampaignState {
    int LevelsWon = 0;
    std::int64_t Coins = 0;

    bool operator==(const CampaignState&) const = default;
};

class VictoryBooking {
public:
    VictoryBooking()
        : _content(ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR).Content)
    {
        _content->CreateBootstrap().InitGameSettings();
        _campaign = _content->GetLevelSettings().GetCampaignForLevel("Level_01_Alliance");
    }

    const CampaignInfo& Campaign() const { return *_campaign; }

    // Loads the progress as the next start of the game does.
    CampaignState Read(const std::filesystem::path& folder) const
    {
        ProgressManager progress(_content->GetLevelSettings(), folder / "save.dat");
        CampaignProgress& record = progress.GetCampaignProgress(*_campaign, CampaignMode::Normal);
        CampaignState state;
        for (const CampaignLevel* level : _campaign->Levels()) {
            state.LevelsWon += record.GetLevelState(*level) == LevelState::Completed ? 1 : 0;
        }
        state.Coins = record.GetCurrencyBalanceValue("Dollar");
        return state;
    }

    // Runs in the child until it is killed or the campaign is won: wins the next level through the
    // real flow (the greedy bot, the victory menu booking the win), tells the parent the state
    // that victory left, then saves the settings many times over, as menus do, before the next.
    [[noreturn]] void PlayOn(const std::filesystem::path& folder, int reportPipe) const
    {
        for (CampaignState state = Read(folder); state.LevelsWon < static_cast<int>(_campaign->Levels().size());) {
            SimulationOptions options;
            options.LevelId = _campaign->Levels()[static_cast<std::size_t>(state.LevelsWon)]->Id();
            options.Difficulty = DifficultyLevel::Easy;
            options.Bot = "greedy";
            options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
            options.DataFolder = folder;
            std::ostringstream events;
            if (Simulation::Run(options, events).Result.value_or(SimulationResult {}).Result != "Victory") {
                ::_exit(2);
            }
            state = Read(folder);
            if (::write(reportPipe, &state, sizeof state) != sizeof state) {
                ::_exit(1);
            }
            const auto settings = PlayerProgress::Load(_content->GetLevelSettings(), folder / "save.dat");
            for (int save = 0; save < 20; ++save) {
                settings->SetInt("MenuToggles", save);
                settings->Sync();
            }
        }
        ::_exit(0);
    }

private:
    std::unique_ptr<ContentDatabase> _content;
    const CampaignInfo* _campaign = nullptr;
};

// Waits until the folder has seen `events` file operations (opens, writes, renames), or the
// child has ended; false then.
bool AwaitFileEvents(int watch, int events, pid_t child)
{
    alignas(inotify_event) char buffer[4096];
    while (events > 0) {
        pollfd ready {watch, POLLIN, 0};
        if (::poll(&ready, 1, 50) == 0) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                return false;
            }
            continue;
        }
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            --events;
        }
    }
    return true;
}

} // namespace

// The game killed again and again while it wins the levels of a campaign one after another:
// the kill lands after a random number of file operations in the data folder, so it falls while
// the progress is loaded, while a victory is booked and while settings saves follow each other.
// Every next start finds the state the last reported victory left or the one the next victory
// was booking, never less and never a half-booked victory.
TEST(SaveCrashSafety, KillingTheGameWhileItBooksVictoriesLosesNoneAndHalvesNone)
{
    test::TemporaryDataFolder folder;
    const QuietConsole quiet;
    const VictoryBooking booking;
    std::mt19937 random(20261224);
    // A load reads three files; booking a victory writes, reads back and renames two.
    std::uniform_int_distribution<int> eventsBeforeKill(1, 30);
    std::uniform_int_distribution<int> killDelayMicroseconds(0, 2000);
    CampaignState known = booking.Read(folder.Path());
    const int levels = static_cast<int>(booking.Campaign().Levels().size());

    for (int kill = 0; kill < 60 && known.LevelsWon < levels; ++kill) {
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.Path().c_str(), IN_ALL_EVENTS), 0);
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            booking.PlayOn(folder.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        if (AwaitFileEvents(watch, eventsBeforeKill(random), child)) {
            std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicroseconds(random)));
            ::kill(child, SIGKILL);
        }
        ::close(watch);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the game failed by itself at kill " << kill;
        CampaignState reported = known;
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
        }
        ::close(pipeEnds[0]);

        const CampaignState found = booking.Read(folder.Path());
        const bool before = found == reported;
        const bool after = found.LevelsWon == reported.LevelsWon + 1 && found.Coins > reported.Coins;
        ASSERT_TRUE(before || after) << "kill " << kill << ": the last reported victory left " << reported.LevelsWon
                                     << " levels won and " << reported.Coins << " coins; the next start found "
                                     << found.LevelsWon << " and " << found.Coins;
        known = found;
    }
}
