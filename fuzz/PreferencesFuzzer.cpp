// The preferences file: whatever it holds, the store opens (empty when the file is unreadable)
// and what it kept survives being saved and opened again unchanged.

#include "FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

std::filesystem::path folder;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        gridhold::fuzz::Fail("cannot make a temporary folder");
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::filesystem::path file = folder / gridhold::engine::PreferenceStore::FileName;
    const std::string_view text = gridhold::fuzz::AsText(bytes, size);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));

    std::string saved;
    {
        gridhold::engine::PreferenceStore store(file);
        // A change makes the store write what it kept.
        store.SetInt("fuzz.touched", 1);
        store.Save();
        saved = ReadFile(file);
    }
    {
        gridhold::engine::PreferenceStore reopened(file);
        reopened.SetInt("fuzz.touched", 1);
        reopened.Save();
        if (ReadFile(file) != saved) {
            gridhold::fuzz::Fail("kept preferences changed when saved and opened again");
        }
    }
    return 0;
}
