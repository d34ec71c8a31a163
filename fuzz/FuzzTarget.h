#pragma once

// What every fuzz target defines: one input in, a crash or a sanitizer report for a fault. Built
// with libFuzzer in the fuzz preset; in the ordinary builds the same targets run over their
// corpus as regression tests (CorpusMain.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace gridhold::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run as a fault the fuzzer reports, with the reason on stderr.
[[noreturn]] void Fail(std::string_view reason);

} // namespace gridhold::fuzz
