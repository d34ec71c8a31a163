#include "TemporaryDataFolder.h"

#include "content/levels/LevelSettings.h"
#include "game/progress/PlayerProgress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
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
