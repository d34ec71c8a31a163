// Recorded games: whatever the file holds, the reader gives a recording or a reason, never a
// crash, and a recording it accepts is written and read back to the same text.

#include "FuzzTarget.h"

#include "engine/core/Log.h"
#include "game/replay/GameRecording.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    std::string error;
    const std::optional<gridhold::GameRecording> read = gridhold::GameRecording::FromJson(gridhold::fuzz::AsText(bytes, size), error);
    if (!read) {
        if (error.empty()) {
            gridhold::fuzz::Fail("a recording was refused without a reason");
        }
        return 0;
    }
    const std::string written = read->ToJson();
    const std::optional<gridhold::GameRecording> again = gridhold::GameRecording::FromJson(written, error);
    if (!again) {
        gridhold::fuzz::Fail("a written recording is refused: " + error);
    }
    if (again->ToJson() != written) {
        gridhold::fuzz::Fail("a recording changed when written and read back");
    }
    return 0;
}
